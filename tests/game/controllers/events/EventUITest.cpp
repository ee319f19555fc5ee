/*
 * Exercises one event type by reading its fields back through getters: the values a short
 * constructor call leaves in place, the ones a full call sets, what a clone takes over after the
 * setters have run, and the text form. Layer, transition and type are mostly compared as literal
 * strings, so changing the value behind a constant fails here even if the constant keeps its name.
 * The local sender objects serve only as addresses to compare.
 */
#include "controllers/events/EventUI.hpp"

#include "views/components/IViewPart.hpp"

#include <gtest/gtest.h>

using namespace bramble;

namespace {

// The value lets a write made through one pointer be seen through another.
struct DataBuilderTest : IDataBuilder {
    int value = 0;
};

struct Sender {
    int unused = 0;
};

} // namespace

TEST(EventUI, ScreenLayerAndRightToLeftUnlessGiven)
{
    Sender sender;
    EventUI event(EventUI::SHOW, &sender, ViewClass("ViewHome"));
    EXPECT_EQ(event.type(), "UIEvent.SHOW");
    EXPECT_EQ(event.target().address(), &sender);
    EXPECT_EQ(event.clazz(), ViewClass("ViewHome"));
    EXPECT_EQ(event.dataBuilder(), nullptr);
    EXPECT_EQ(event.layer(), "screen");
    EXPECT_EQ(event.transition(), "RightToLeft");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());

    auto builder = std::make_shared<DataBuilderTest>();
    EventUI popup(EventUI::CMD_BUILD_INBOX, &sender, ViewClass("ViewInbox"), builder, LayersList::POPUP,
                  TransitionsList::CLOSE, true, true);
    EXPECT_EQ(popup.dataBuilder(), builder);
    EXPECT_EQ(popup.layer(), "popup");
    EXPECT_EQ(popup.transition(), "CLOSE");
    EXPECT_TRUE(popup.bubbles());
    EXPECT_TRUE(popup.cancelable());
}

TEST(EventUI, CloneCarriesTheCurrentFieldsAndSharesTheDataBuilder)
{
    Sender a, b;
    auto builder = std::make_shared<DataBuilderTest>();
    EventUI event(EventUI::CMD_BUILD_HOME, &a, ViewClass("ViewHome"));
    // The fields as changed after construction are what a clone carries.
    event.setType(EventUI::SHOW);
    event.setTarget(&b);
    event.setClazz(IViewPart::viewClass());
    event.setDataBuilder(builder);
    event.setLayer(LayersList::HUD);
    event.setTransition(TransitionsList::NONE);

    // The clone comes back as the base type, so the cast also proves that the derived type
    // survived.
    std::shared_ptr<platform::Event> copy = event.clone();
    auto* ui = dynamic_cast<EventUI*>(copy.get());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->type(), "UIEvent.SHOW");
    EXPECT_EQ(ui->target().address(), &b);
    EXPECT_EQ(ui->clazz(), IViewPart::viewClass());
    EXPECT_EQ(ui->dataBuilder(), builder);
    EXPECT_EQ(ui->layer(), "hud");
    EXPECT_EQ(ui->transition(), "none");

    // The layer belongs to each event, so the original stays at "hud". The builder is one shared
    // object, so the 3 written through the clone shows in the test's own pointer.
    ui->setLayer(LayersList::POPUP);
    EXPECT_EQ(event.layer(), "hud");
    std::static_pointer_cast<DataBuilderTest>(ui->dataBuilder())->value = 3;
    EXPECT_EQ(builder->value, 3);
}

TEST(EventUI, TextFormNamesTheEventsPackage)
{
    EventUI event(EventUI::HIDE, nullptr, ViewClass("ViewHome"));
    EXPECT_EQ(event.toString(), "controllers.events::EventUI");
}
