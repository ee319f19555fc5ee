/*
 * Fills the settings popup once in registerView, then keeps its switches and account line in step
 * with what the rest of the game reports. Texts, buttons and switch positions are found in the
 * layout by name, and a missing part is logged and passed over. A press only sends a signal
 * holding the wanted state; update, muteSound, muteMusic and connect are what later set a switch.
 * These four find no switches to set until registerView has run.
 */
#include "views/components/ViewSettings.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderSettings.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/SaveTypes.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIButtonOnOff.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/Browser.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

namespace {

// A channel that does not exist counts as silent, so its switch shows off.
bool channelPlays(const char* name)
{
    auto channel = AudioEngine::getChannel(name);
    return channel && !channel->mute();
}

} // namespace

ViewSettings::ViewSettings() : PopupView(Translations::translate(TextKeys::SETTINGS_TITLE), LAYOUT) {}

ViewSettings::~ViewSettings() = default;

void ViewSettings::setText(const std::string& name, const std::string& text)
{
    // The cast yields null for a missing part and for a part that is not a text field, so both end
    // in the warning.
    if (auto field = std::dynamic_pointer_cast<display::TextField>(resolveUI(name)))
        field->setText(text);
    else
        Log::w("Warning : ViewSettings -> the layout has no text field \"" + name + "\"", this);
}

// Returns null when the layout lacks the part, so callers test the result before they listen to it
// or read its position.
std::shared_ptr<UIButton> ViewSettings::wrapButton(const std::string& name)
{
    auto part = resolveUI(name);
    if (!part) {
        Log::w("Warning : ViewSettings -> the layout has no \"" + name + "\"", this);
        return nullptr;
    }
    auto button = std::make_shared<UIButton>(part);
    button->flatAndCenter();
    return button;
}

std::shared_ptr<UIButtonOnOff> ViewSettings::makeSwitch(const std::string& separator, double x)
{
    auto toggle = std::make_shared<UIButtonOnOff>();
    toggle->setState(UIButtonOnOff::OFF);
    toggle->setX(x);
    // Centres the switch on its separator line: a line at y 200 and a switch 40 high give 180.
    // Without the line, y is left as constructed.
    if (auto line = resolveUI(separator))
        toggle->setY(line->y() - toggle->height() / 2);
    else
        Log::w("Warning : ViewSettings -> the layout has no \"" + separator + "\"", this);
    addChild(toggle->content());
    return toggle;
}

void ViewSettings::registerView()
{
    PopupView::registerView();

    const std::string visit = Translations::translate(TextKeys::SETTINGS_POPUP_BUTTON_VISIT);
    setText("sButtonFB.text", visit);
    setText("sButtonTwitter.text", visit);
    setText("txtFB", Translations::translate(TextKeys::SETTINGS_POPUP_FACEBOOK));
    setText("txtMusic", Translations::translate(TextKeys::SETTINGS_POPUP_MUSIC));
    setText("txtSound", Translations::translate(TextKeys::SETTINGS_POPUP_SOUNDS));
    setText("txtTwitter", Translations::translate(TextKeys::SETTINGS_POPUP_TWITTER));

    _buttonFB = wrapButton("sButtonFB");
    _buttonTwitter = wrapButton("sButtonTwitter");

    // All three switches take the button's x and so form one column; without that button they
    // stand at 0.
    const double x = _buttonFB ? _buttonFB->x() : 0;
    _sound = makeSwitch("iSeparator0", x);
    _music = makeSwitch("iSeparator1", x);
    _connect = makeSwitch("iSeparator2", x);
    // Linking the save is offered on mobile devices only.
    if (ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice())
        _connect->setVisible(false);

    auto onSwitch = [this](const std::shared_ptr<UIButtonOnOff>& toggle, const char* signal) {
        // The weak pointer keeps a listener from holding its own toggle alive. The state is read
        // at the moment of the press, so a switch that is on sends false.
        std::weak_ptr<UIButtonOnOff> weak = toggle;
        _clicks.push_back(toggle->listen(UIButton::CLICKED, [this, weak, signal](platform::Event&) {
            if (auto self = weak.lock())
                dispatchSignal(signal, platform::Value(!self->state()));
        }));
    };
    onSwitch(_sound, MUTE_SOUND);
    onSwitch(_music, MUTE_MUSIC);
    onSwitch(_connect, CONNECT);
    if (_buttonFB)
        _clicks.push_back(_buttonFB->listen(UIButton::CLICKED, [](platform::Event&) {
            platform::device::Browser::open(ConfigApplication::URL_STORE_WEB());
        }));
    if (_buttonTwitter)
        _clicks.push_back(_buttonTwitter->listen(UIButton::CLICKED, [](platform::Event&) {
            platform::device::Browser::open(ConfigApplication::URL_PAGE_MICROBLOG());
        }));
}

void ViewSettings::writeAccount(const std::string& aid)
{
    // Starts from the translation each time, because the placeholder is gone from the field once
    // an id has been written. With "Id %auid" and the id "42" the field reads "Id 42"; a
    // translation without the placeholder is shown as it is.
    std::string text = Translations::translate(TextKeys::SETTINGS_POPUP_AUID);
    const auto at = text.find(AUID_PLACEHOLDER);
    if (at != std::string::npos)
        text.replace(at, std::string(AUID_PLACEHOLDER).size(), aid);
    setText("txtConnexion", text);
}

void ViewSettings::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto settings = std::dynamic_pointer_cast<DataBuilderSettings>(record);
    if (!settings) {
        Log::w("Warning : ViewSettings -> no settings record", this);
        return;
    }
    if (_connect)
        _connect->setState(settings->saveType == SaveTypes::REMOTE);
    writeAccount(settings->aid);
    // Sound and music follow the live audio channels, not the record; true means the channel is
    // heard, whatever the method names suggest.
    muteSound(channelPlays("fx"));
    muteMusic(channelPlays("music"));
}

void ViewSettings::muteSound(bool on)
{
    if (_sound)
        _sound->setState(on);
}

void ViewSettings::muteMusic(bool on)
{
    if (_music)
        _music->setState(on);
}

void ViewSettings::connect(const std::string& auid, bool connected)
{
    writeAccount(auid);
    if (_connect)
        _connect->setState(connected);
}

void ViewSettings::remove()
{
    if (destroyed())
        return;
    // The click handles go first, so that no press is handled while the widgets are being
    // destroyed.
    _clicks.clear();
    UtilsDisplay::destroy(_buttonFB);
    UtilsDisplay::destroy(_buttonTwitter);
    UtilsDisplay::destroy(_sound);
    UtilsDisplay::destroy(_music);
    UtilsDisplay::destroy(_connect);
    PopupView::remove();
}

} // namespace bramble
