/*
 * Checks that ViewClass compares by name and creates through its own factory, or else through one
 * defined for its name. The factories here count their calls and return an empty pointer, so the
 * counts show which of them ran. Definitions are shared between descriptors, so the test that adds
 * some clears them when it ends.
 */
#include "vantel/view/ViewClass.hpp"

#include "views/components/IViewPart.hpp"

#include <gtest/gtest.h>

using bramble::IView;
using bramble::IViewPart;
using bramble::ViewClass;

TEST(ViewClass, ClassesAreTheSameByNameWhateverTheirFactory)
{
    int made = 0;
    const ViewClass home("ViewHome", [&made] {
        ++made;
        return std::shared_ptr<IView>();
    });
    EXPECT_EQ(home, ViewClass("ViewHome"));
    EXPECT_NE(home, ViewClass("ViewGarage"));
    EXPECT_TRUE(home.canCreate());
    EXPECT_FALSE(ViewClass("ViewHome").canCreate());

    // Each creation asks the factory anew, and a copy keeps the factory.
    const ViewClass copy = home;
    copy.create();
    home.create();
    EXPECT_EQ(made, 2);
}

TEST(ViewClass, NoClassAndTheMarkerCreateNothing)
{
    const ViewClass none;
    EXPECT_TRUE(none.isNone());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_EQ(none.create(), nullptr);

    const ViewClass& part = IViewPart::viewClass();
    EXPECT_EQ(part.name(), "IViewPart");
    EXPECT_FALSE(part.isNone());
    EXPECT_FALSE(part.canCreate());
    EXPECT_EQ(part.create(), nullptr);
    // The marker is one shared object, returned by reference at each call.
    EXPECT_EQ(&part, &IViewPart::viewClass());
}

TEST(ViewClass, ADescriptorByNameAloneCreatesThroughTheFactoryDefinedForItsName)
{
    // Clears the definitions from its destructor, however the test body is left.
    struct Reset {
        ~Reset() { ViewClass::resetDefinitions(); }
    } reset;
    int made = 0;
    const ViewClass bare("ViewSplash");
    EXPECT_FALSE(bare.canCreate());

    ViewClass::define(ViewClass("ViewSplash", [&made] {
        ++made;
        return std::shared_ptr<IView>();
    }));
    ViewClass::define(ViewClass("ViewIntro")); // no factory: nothing defined
    ViewClass::define(ViewClass());
    // bare was made before the definition, so the factory is looked up at the time of the call and
    // not stored at construction.
    EXPECT_TRUE(bare.canCreate());
    bare.create();
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(ViewClass("ViewIntro").canCreate());
    EXPECT_FALSE(ViewClass().canCreate());

    // A descriptor's own factory wins over the definition.
    int own = 0;
    ViewClass("ViewSplash", [&own] {
        ++own;
        return std::shared_ptr<IView>();
    }).create();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(made, 1);
}
