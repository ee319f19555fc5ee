/*
 * Shows a friend's two names in a row that can be checked, with the visibility of the check image
 * as the stored state. A click flips the mark first, then runs a waiting focus callback, and
 * dispatches the selection event last, if the row still exists. Changes made through setFriend()
 * or setChecked() dispatch nothing, so owners can reset rows without hearing an echo.
 */
#include "views/components/uis/UISelectFriend.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFriend.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// Factor applied once to the height of both name fields: a 40-high field becomes 44.
constexpr double kNameGrowth = 1.1;

} // namespace

UISelectFriend::UISelectFriend(std::shared_ptr<display::DisplayObject> container, std::string layoutName)
    : BasicUI(std::move(container), std::move(layoutName))
{
    _check = resolveUI("sSelectFriend.iCheck");
    _firstname = std::dynamic_pointer_cast<display::TextField>(resolveUI("sSelectFriend.txtFirstname"));
    _lastname = std::dynamic_pointer_cast<display::TextField>(resolveUI("sSelectFriend.txtLastname"));
    auto backArea = resolveUI("sSelectFriend.iBack");
    if (!_check || !_firstname || !_lastname || !backArea)
        Log::w("Warning : UISelectFriend -> the layout lacks a part of sSelectFriend", this);

    // The names ignore touches, as does the check image below, so that they do not keep a tap from
    // the back area.
    for (const auto& field : {_firstname, _lastname}) {
        if (!field)
            continue;
        field->setHeight(field->height() * kNameGrowth);
        field->setTouchable(false);
    }
    if (_check) {
        _check->setTouchable(false);
        _check->setVisible(false);
    }
    if (backArea) {
        _back = std::make_shared<UIButton>(backArea);
        _backClicked =
            _back->listen(UIButton::CLICKED, [this](platform::Event& event) { onBackClicked(event); });
    }
}

// A null record empties both names. The mark is cleared in either case, so a reused row does not
// carry over the previous friend's selection.
void UISelectFriend::setFriend(std::shared_ptr<VOFriend> record)
{
    _friend = std::move(record);
    const std::pair<std::shared_ptr<display::TextField>, double> rows[] = {{_firstname, FIRSTNAME_Y},
                                                                           {_lastname, LASTNAME_Y}};
    for (const auto& [field, y] : rows) {
        if (!field)
            continue;
        field->setY(convertXHD(y));
        field->setAutoSize(display::TextFieldAutoSize::Vertical);
        field->setText(!_friend ? std::string() : field == _firstname ? _friend->fName() : _friend->lName());
    }
    setChecked(false);
}

bool UISelectFriend::checked() const
{
    return _check && _check->visible();
}

void UISelectFriend::setChecked(bool checked)
{
    if (_check)
        _check->setVisible(checked);
}

void UISelectFriend::onBackClicked(platform::Event&)
{
    setChecked(!checked());
    // Taken before the callback runs, because afterwards this may be gone and no member could be
    // read to find out.
    const platform::Lifetime::Ref alive = lifetime();
    if (FocusCallback callback = _focus.take())
        callback();
    // The callback may have torn the row down, or freed it.
    if (!alive.alive() || destroyed())
        return;
    // Read again after the callback, which may have changed the mark, so the event matches what
    // the row shows.
    const bool now = checked();
    vantel::EventBasic event(now ? SELECT : UNSELECT, this, now);
    dispatch(event);
}

void UISelectFriend::beforeFocus(FocusCallback callback)
{
    _focus.remember(*this, std::move(callback));
}

void UISelectFriend::afterFocus()
{
    _focus.restore(*this);
}

void UISelectFriend::onPreDestroy()
{
    // Drops the focus memory first, while the row's parts still exist.
    _focus.forget();
    if (_back) {
        UtilsDisplay::destroy(_back);
        _back.reset();
    }
    _check.reset();
    _firstname.reset();
    _lastname.reset();
}

} // namespace bramble
