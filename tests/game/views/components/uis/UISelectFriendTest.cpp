/*
 * Checks a friend row that shows a name and carries a check mark flipped by tapping its back area.
 * makeRow() writes the row's SELECT and UNSELECT events down as text, so type, data and order are
 * compared in one go. Taps raise events, while check() and setFriend() change the mark silently. A
 * row built on a layout without its parts must stay unchecked and ignore calls.
 */
#include "views/components/uis/UISelectFriend.hpp"

#include "models/vos/VOFriend.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UISelectFriend;
using Names = std::vector<std::string>;

class UISelectFriendTest : public WidgetFixture {
protected:
    static std::shared_ptr<bramble::VOFriend> friendNamed(const std::string& first, const std::string& last)
    {
        auto record = std::make_shared<bramble::VOFriend>();
        record->setFName(first);
        record->setLName(last);
        return record;
    }

    // A row at the stage's origin whose events are noted as "type:data".
    std::unique_ptr<UISelectFriend> makeRow()
    {
        auto row = std::make_unique<UISelectFriend>(addSprite());
        for (const char* type : {UISelectFriend::SELECT, UISelectFriend::UNSELECT})
            row->addEventListener(type, platform::EventListener([this](platform::Event& event) {
                                      // Both events carry a bool, the new state of the mark.
                                      // Another type would make the cast throw.
                                      const bool data = std::any_cast<bool>(
                                          dynamic_cast<bramble::vantel::EventBasic&>(event).data());
                                      events.push_back(event.type() + ":" + (data ? "true" : "false"));
                                  }));
        return row;
    }

    std::shared_ptr<platform::display::TextField> field(const UISelectFriend& row, const char* name) const
    {
        // Null comes back both for a name that is not found and for a part that is not a text
        // field, so callers check before use.
        return std::dynamic_pointer_cast<platform::display::TextField>(row.resolveUI(name));
    }

    // Filled by the rows' listeners, oldest first, and never cleared within a test.
    Names events;
};

TEST_F(UISelectFriendTest, ARowShowsTheNamesUncheckedAndUntouchable)
{
    auto row = makeRow();
    auto first = field(*row, "sSelectFriend.txtFirstname");
    auto last = field(*row, "sSelectFriend.txtLastname");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // The layout's 44-unit fields, made 1.1 times taller.
    EXPECT_NEAR(first->height(), 48.4, 1e-9);
    // Neither the field nor the mark takes touches; the test below shows that the back area does.
    EXPECT_FALSE(first->touchable());
    EXPECT_FALSE(row->resolveUI("sSelectFriend.iCheck")->touchable());
    EXPECT_FALSE(row->checked());

    row->setFriend(friendNamed("Ada", "Lovelace"));
    EXPECT_EQ(first->text(), "Ada");
    EXPECT_EQ(last->text(), "Lovelace");
    // The two names sit at fixed heights, the first at 8 and the last at 54, once a friend is set.
    EXPECT_DOUBLE_EQ(first->y(), 8);
    EXPECT_DOUBLE_EQ(last->y(), 54);
    EXPECT_EQ(first->autoSize(), platform::display::TextFieldAutoSize::Vertical);
}

TEST_F(UISelectFriendTest, AClickOnTheBackFlipsTheMarkAfterTheFocusCallback)
{
    auto row = makeRow();
    row->setFriend(friendNamed("Ada", "Lovelace"));
    Names order;
    // Notes how many events were out when the callback ran. A count of 0 proves that it comes
    // before SELECT.
    row->beforeFocus([&] { order.push_back("focus with " + std::to_string(events.size()) + " events"); });

    press(100, 50);
    // Only the back area shrinks to 0.95 under the finger, the row itself keeps its scale.
    EXPECT_DOUBLE_EQ(row->back()->scaleX(), 0.95) << "the back area takes the press";
    EXPECT_DOUBLE_EQ(row->scaleX(), 1);
    release(100, 50);
    EXPECT_TRUE(row->checked());
    tap(100, 50);
    EXPECT_FALSE(row->checked());
    EXPECT_EQ(events, (Names{"UISelectFriend.SELECT:true", "UISelectFriend.UNSELECT:false"}));
    // Two clicks leave a single entry: the callback runs at the first one only.
    EXPECT_EQ(order, Names{"focus with 0 events"});
    // One press sound for each of the two clicks.
    EXPECT_EQ(played(), (Names{"sndPress", "sndPress"}));

    // A new friend on a checked row unchecks it silently.
    row->check(true);
    row->setFriend(friendNamed("Grace", "Hopper"));
    EXPECT_FALSE(row->checked());
    // The count is still the two events of the clicks, so neither check() nor setFriend() raised
    // one.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(UISelectFriendTest, ALayoutWithoutTheRowsPartsWarnsAndStaysQuiet)
{
    // This layout has none of the row's parts, so the warnings come from the constructor and there
    // is no back area.
    UISelectFriend row(addSprite(), "btnGreen");
    EXPECT_GT(log->count("w:Warning : UISelectFriend"), 0u);
    EXPECT_EQ(row.back(), nullptr);
    row.setFriend(friendNamed("Ada", "Lovelace"));
    row.check(true);
    // Without its parts the row refuses the mark, so checked() does not report a state that cannot
    // be seen.
    EXPECT_FALSE(row.checked());
    row.destroy();
    row.destroy();
}

} // namespace
} // namespace widget_test
