/*
 * Fills a pop-up from a record holding a title, a message, a button label and two callbacks, then
 * closes it and runs one of those callbacks. registerView looks up the layout's parts and has to
 * come before update, which writes into them. The connect button and the frame's close both end in
 * closeThen, where the _closing flag lets the first one win. remove then lets go of the listener,
 * the widgets, the record and the atlases.
 */
#include "views/components/ViewPushConnect.hpp"

#include "consts/FocusButtonList.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

ViewPushConnect::ViewPushConnect() : PopupView("", LAYOUT) {}

ViewPushConnect::~ViewPushConnect() = default;

void ViewPushConnect::registerView()
{
    PopupView::registerView();
    // A part that is not found is logged and stays null; update tests for null before it writes,
    // so the pop-up still works without its message.
    if (auto part = resolveUI("txtMessage"))
        _txtMessage = std::make_shared<BasicUI>(part);
    else
        Log::w("Warning : ViewPushConnect -> the layout has no \"txtMessage\"", this);

    auto button = std::dynamic_pointer_cast<display::DisplayObjectContainer>(resolveUI("buttonFB"));
    if (!button) {
        Log::w("Warning : ViewPushConnect -> the layout has no button \"buttonFB\"", this);
        return;
    }
    if (auto label = button->getChildByName("labelTxt"))
        _labelTxt = std::make_shared<BasicUI>(label);
    else
        Log::w("Warning : ViewPushConnect -> the button has no \"labelTxt\"", this);
    _btnConnect = std::make_shared<UIButton>(button);
    _connectClicked = _btnConnect->listen(UIButton::CLICKED, [this](platform::Event&) { onConnect(); });
}

void ViewPushConnect::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto connect = std::dynamic_pointer_cast<DataBuilderPushConnect>(record);
    if (!connect) {
        Log::w("Warning : ViewPushConnect -> no connect record; the pop-up stays empty", this);
        return;
    }
    _record = std::move(connect);

    // Callers pass a translated title, which comes back unchanged; a key is translated.
    setTitle(platform::text::Translations::translate(_record->title));
    if (auto field = _txtMessage ? _txtMessage->contentAsTextfield() : nullptr)
        field->setText(_record->message);
    // After flattening, the label is part of the button's picture. A second update therefore
    // changes the title and message but leaves the button's text, and the label has to be written
    // before flatAndCenter.
    if (!_btnConnect || _flattened)
        return;
    if (auto label = _labelTxt ? _labelTxt->contentAsTextfield() : nullptr)
        label->setText(_record->button1);
    _btnConnect->flatAndCenter();
    _flattened = true;
}

bool ViewPushConnect::closeThen(std::function<void()> action)
{
    // A second tap during the slide must not run a second action.
    if (_closing)
        return false;
    // Never cleared again, so one instance closes once. The action is moved into the delayed call
    // and does not depend on _record, which remove may already have reset.
    _closing = true;
    PopupView::close();
    if (action)
        addDelayVantel(std::make_shared<display::DelayedCall>(std::move(action), CALLBACK_DELAY));
    return true;
}

void ViewPushConnect::onConnect()
{
    closeThen(_record ? _record->callback1 : nullptr);
}

void ViewPushConnect::close()
{
    // Without a record or a callback the pop-up still slides out, and nothing runs afterwards.
    closeThen(_record ? _record->callback2 : nullptr);
}

std::shared_ptr<IFocusButton> ViewPushConnect::getFocusButton(const std::string& buttonId)
{
    // A button that is sliding away is no longer offered for focus.
    if (_closing || buttonId != FocusButtonList::PUSH_CONNECT)
        return nullptr;
    return _btnConnect;
}

void ViewPushConnect::remove()
{
    if (destroyed())
        return;
    // The listener captures this, so it goes before the button it listens to. Each exchange
    // empties the member first, so the getters already give null while the widget is being
    // destroyed.
    _connectClicked.reset();
    UtilsDisplay::destroy(std::exchange(_btnConnect, nullptr));
    UtilsDisplay::destroy(std::exchange(_txtMessage, nullptr));
    UtilsDisplay::destroy(std::exchange(_labelTxt, nullptr));
    _record.reset();
    PopupView::remove();
    for (auto name = TEXTURES.rbegin(); name != TEXTURES.rend(); ++name)
        GetVantelAssets::removeTextureAtlas(*name);
}

} // namespace bramble
