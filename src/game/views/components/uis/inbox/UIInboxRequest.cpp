/*
 * Builds an inbox row from its layout and keeps the visible tick in step with _checked. The
 * constructor looks up the parts and listens for touches on the content; a finished touch then
 * runs through sound, tick, focus callback and CHECKED event, in that order. Either part may be
 * missing from the layout, so both are tested before use.
 */
#include "views/components/uis/inbox/UIInboxRequest.hpp"

#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "utils/sound/playSound.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

UIInboxRequest::UIInboxRequest(std::shared_ptr<display::DisplayObject> container, std::shared_ptr<VOInboxRequest> vo)
    : BasicUI(std::move(container), LAYOUT), _vo(std::move(vo))
{
    _check = resolveUI("sElementInbox.iCheck");
    _text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sElementInbox.text"));
    if (!_check || !_text)
        Log::w("Warning : UIInboxRequest -> the layout lacks a part of sElementInbox", this);
    // The tick starts hidden to match _checked, which starts false.
    if (_check) {
        _check->setTouchable(false);
        _check->setVisible(false);
    }
    if (_text) {
        _text->setTouchable(false);
        _text->setY(convertXHD(TEXT_Y));
        _text->setAutoSize(display::TextFieldAutoSize::BothDirections);
        _text->setText(_vo ? message(*_vo) : std::string());
    }
    // The lambda holds a bare `this`, so the handle is kept in a member and dropped in
    // onPreDestroy.
    if (content())
        _touchListening =
            content()->listen(display::TouchEvent::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

std::string UIInboxRequest::message(const VOInboxRequest& vo)
{
    using platform::text::Translations;
    // Any type other than "sendticket", an unknown one included, gets the asking text.
    const char* key = vo.type() == "sendticket" ? TextKeys::INBOX_POPUP_GIVETICKET_MESSAGE
                                                : TextKeys::INBOX_POPUP_ASKTICKET_MESSAGE;
    // Without a sender, "%friend" is replaced by nothing.
    const std::string name = vo.from() ? vo.from()->fName() : std::string();
    return TextKeys::fill(Translations::translate(key), {{"%friend", name}});
}

void UIInboxRequest::setChecked(bool checked)
{
    _checked = checked;
    if (_check)
        _check->setVisible(checked);
}

void UIInboxRequest::onTouch(platform::Event& event)
{
    // Began and moved phases end here, so one tap flips the tick once, on release.
    auto* touchEvent = dynamic_cast<display::TouchEvent*>(&event);
    if (!touchEvent || !content() || !touchEvent->getTouch(content().get(), display::TouchPhase::Ended))
        return;
    playSound(SoundsList::PRESS);
    setChecked(!_checked);
    // Taken before the callback, while `this` is still certain to exist. Afterwards alive is
    // tested first, so destroyed() is not called on a freed row.
    const platform::Lifetime::Ref alive = lifetime();
    if (FocusCallback callback = _focus.take())
        callback();
    // The callback may have torn the pop-up down, and the row with it.
    if (!alive.alive() || destroyed())
        return;
    // Carries the new state: the first touch on an unticked row sends true, the next one false.
    vantel::EventBasic checkedEvent(CHECKED, this, _checked);
    dispatch(checkedEvent);
}

void UIInboxRequest::beforeFocus(FocusCallback callback)
{
    _focus.remember(*this, std::move(callback));
}

void UIInboxRequest::afterFocus()
{
    _focus.restore(*this);
}

void UIInboxRequest::onPreDestroy()
{
    _focus.forget();
    _touchListening.reset();
    _check.reset();
    _text.reset();
}

} // namespace bramble
