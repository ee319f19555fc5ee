/*
 * Checks a single tutorial action: its defaults, the conversion of plain values, its link to a
 * focus button, and the building of action lists from arrays. The button link lives beside the
 * plain form: it is not written out, a fill does not disturb it, a clone carries it, and it ends
 * when the button does. The array helper makes a separate action for each element, so a list keeps
 * its length even where an element holds nothing usable.
 */
#include "models/vos/ftu/VOActionFTU.hpp"

#include "utils/convert/arrayToVectorVOActionFTU.hpp"

#include <gtest/gtest.h>

using bramble::IFocusButton;
using bramble::VOActionFTU;
using platform::Value;

namespace {

// The record only keeps the link and never calls the button, so any owned object stands in for
// one here: the link shares that object's lifetime.
std::shared_ptr<IFocusButton> standInButton(const std::shared_ptr<int>& owner)
{
    // The aliasing constructor shares the owner's reference count while pointing at the same
    // address as a button. The object is really an int, so the result may be stored and compared
    // but must not be dereferenced.
    return std::shared_ptr<IFocusButton>(owner, reinterpret_cast<IFocusButton*>(owner.get()));
}

} // namespace

TEST(VOActionFTU, ANewActionHasNoNextActionAndSendsNoEvent)
{
    const VOActionFTU action;
    // Ids that link to something else start at -1, because 0 can be the id of a real action. The
    // plain form writes every one of these defaults and does not skip unset fields.
    EXPECT_EQ(action.getObject(), Value::object({{"id", 0},
                                                 {"trackId", -1},
                                                 {"type", ""},
                                                 {"onView", ""},
                                                 {"onPopup", ""},
                                                 {"delay", 0},
                                                 {"nextActionId", -1},
                                                 {"persoId", ""},
                                                 {"dialogId", ""},
                                                 {"buttonView", ""},
                                                 {"buttonId", ""},
                                                 {"buttonDirection", ""},
                                                 {"conditionNextActionId", -1},
                                                 {"raceId", -1},
                                                 {"playerId", -1},
                                                 {"redirectView", ""}}));
}

TEST(VOActionFTU, FillConvertsEachPresentKeyToItsFieldsType)
{
    VOActionFTU action;
    // The text ".5" needs no leading zero, and 5.9 loses its fraction when it fills an integer.
    // Unreadable text sets playerId to 0 and not back to its default of -1, so a bad value differs
    // from a missing one.
    action.setObject(Value::object({{"id", "4"},
                                    {"type", "fakeRace"},
                                    {"delay", ".5"},
                                    {"nextActionId", 5.9},
                                    {"raceId", "99999"},
                                    {"playerId", "not a number"},
                                    {"buttonId", nullptr}}));
    EXPECT_EQ(action.id(), 4);
    EXPECT_EQ(action.type(), "fakeRace");
    EXPECT_DOUBLE_EQ(action.delay(), 0.5);
    EXPECT_EQ(action.nextActionId(), 5);
    EXPECT_EQ(action.raceId(), 99999);
    EXPECT_EQ(action.playerId(), 0);
    // Absent and null keys keep the defaults.
    EXPECT_EQ(action.trackId(), -1);
    EXPECT_EQ(action.conditionNextActionId(), -1);
    EXPECT_EQ(action.buttonId(), "");
}

TEST(VOActionFTU, TheFocusLinkIsNotStoredButACloneKeepsIt)
{
    auto owner = std::make_shared<int>(0);
    auto button = standInButton(owner);
    VOActionFTU action;
    action.setButtonId("adopt");
    action.setFocusButton(button);
    const Value plain = action.getObject();
    EXPECT_FALSE(plain.has("focusButton"));

    auto copy = action.cloneActionFTU();
    EXPECT_EQ(copy->getFocusButton(), button);
    // The plain form has no key for the link, so filling the copy from it must leave the link
    // untouched.
    copy->setObject(plain);
    EXPECT_EQ(copy->getFocusButton(), button);

    // The screen owns its buttons: once the button is gone the link reads as none.
    button.reset();
    // Both pointers share one reference count, so both must be released before the object dies.
    // The link then reads as null, which shows that the action and its copy do not keep a button
    // alive.
    owner.reset();
    EXPECT_EQ(action.getFocusButton(), nullptr);
}

TEST(VOActionFTU, ArraysBecomeOneNewActionPerElement)
{
    // The empty object and the null each still yield an action with default values, so positions
    // in the result match positions in the array. The two are equal in content but are separate
    // objects.
    const Value list =
        Value::array({Value::object({{"id", 2}, {"nextActionId", 3}}), Value::object(), nullptr});
    auto actions = bramble::arrayToVectorVOActionFTU(list);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->id(), 2);
    EXPECT_EQ(actions[0]->nextActionId(), 3);
    EXPECT_EQ(actions[1]->getObject(), VOActionFTU().getObject());
    EXPECT_EQ(actions[2]->getObject(), VOActionFTU().getObject());
    EXPECT_NE(actions[1], actions[2]);

    // Null, a default value, a lone object and a text all give an empty vector. A single object is
    // not treated as a list of one.
    for (const Value& notAList : {Value(nullptr), Value(), Value::object({{"id", 1}}), Value("x")})
        EXPECT_TRUE(bramble::arrayToVectorVOActionFTU(notAList).empty());
}
