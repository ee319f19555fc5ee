#include "vantel/view/BasicView.hpp"

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "vantel/view/ViewClass.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

class RecordingView : public BasicView {
public:
    using BasicView::BasicView;
    std::vector<std::string> built;
    std::shared_ptr<IDataBuilder> record() const { return _dataBuilder; }

    // An exit that is over at once.
    void hide(const std::string& transition) override
    {
        BasicView::hide(transition);
        dispatchSignal(HIDDEN);
    }

protected:
    void buildLayout(const std::string& name) override { built.push_back(name); }
};

struct DataBuilderHome : IDataBuilder {};

TEST(BasicViewTest, RegisterBuildsOnlyANamedLayout)
{
    const struct {
        std::string name;
        bool builds;
    } cases[] = {{"none", false}, {"", false}, {"home", true}};
    for (const auto& c : cases) {
        RecordingView view(c.name);
        view.registerView();
        EXPECT_EQ(view.built.size(), c.builds ? 1u : 0u) << c.name;
        if (c.builds) {
            EXPECT_EQ(view.built.front(), c.name);
        }
    }
    RecordingView byDefault;
    byDefault.registerView();
    EXPECT_TRUE(byDefault.built.empty());
}

TEST(BasicViewTest, ScreenContractThroughTheInterface)
{
    auto view = std::make_shared<RecordingView>("home");
    IView& screen = *view;
    std::vector<std::string> heard;
    const auto id =
        screen.addSignal([&](const std::string& type, const std::any&) { heard.push_back(type); });

    auto record = std::make_shared<DataBuilderHome>();
    screen.update(record);
    EXPECT_EQ(view->record(), record);

    screen.dispatchSignal("ViewHome.PLAY");
    screen.hide("CLOSE");
    EXPECT_EQ(heard, (std::vector<std::string>{"ViewHome.PLAY", "BasicView.HIDDEN"}));

    EXPECT_EQ(screen.removeSignal(id), id);
    screen.remove();
    EXPECT_TRUE(view->destroyed());
    screen.dispatchSignal("ViewHome.PLAY");
    EXPECT_EQ(heard.size(), 2u);
}

TEST(BasicViewTest, ViewClassCreatesTheScreen)
{
    const ViewClass clazz = ViewClass::of<RecordingView>("ViewHome");
    std::shared_ptr<IView> made = clazz.create();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::DisplayObject>(made), nullptr);
}

} // namespace
} // namespace bramble
