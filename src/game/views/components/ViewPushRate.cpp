/*
 * Shows a rating request, opens the store page that fits the device and writes the player's
 * choices to local storage. registerView fills the texts and wires the two buttons; onTick flips
 * the tick mark and onRate opens the page. The tick mark's visibility is itself the stored state,
 * with no separate flag. Both ways out end in close, which saves the tick once and starts the
 * closing slide.
 */
#include "views/components/ViewPushRate.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "utils/system/UtilsiOS.hpp"
#include "utils/system/getApplicationVersion.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/Browser.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

using platform::text::Translations;

namespace {

// Flags are kept as the strings "1" and "0", not as booleans, so a reader has to compare text.
void store(const std::string& key, bool on)
{
    LocalStorage::getInstance().addData(key, platform::Value(std::string(on ? "1" : "0")));
}

} // namespace

ViewPushRate::ViewPushRate() : PopupView(Translations::translate(TextKeys::RATING_TITLE), LAYOUT) {}

ViewPushRate::~ViewPushRate() = default;

std::string ViewPushRate::storePage()
{
    // The web build and desktop devices are tested first, so they get the web page before the iOS
    // and Android tests are reached.
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice())
        return ConfigApplication::URL_STORE_WEB();
    if (SystemProperties::isDeviceIOS())
        return UtilsiOS::isLowerOsVersion("7.0.0") ? ConfigApplication::URL_STORE_IOS()
                                                   : ConfigApplication::URL_STORE_IOS_NEW();
    if (SystemProperties::isDeviceANDROID())
        return ConfigApplication::URL_STORE_ANDROID();
    return "";
}

std::shared_ptr<UIButton> ViewPushRate::wrapButton(const std::string& name)
{
    // Gives null after logging when the layout lacks the part, so callers test the result before
    // listening.
    auto part = resolveUI(name);
    if (!part) {
        Log::w("Warning : ViewPushRate -> the layout has no \"" + name + "\"", this);
        return nullptr;
    }
    return std::make_shared<UIButton>(part);
}

void ViewPushRate::registerView()
{
    PopupView::registerView();
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::PUSH_APP_NOTATION);

    setFieldText("tRate", Translations::translate(TextKeys::RATING_DESCRIPTION));
    setFieldText("buttonNoLongerAsk.labelTxt", Translations::translate(TextKeys::RATING_TICKBOX));
    setFieldText("buttonRate.labelTxt", Translations::translate(TextKeys::RATING_BUTTON));
    // The box starts unticked. If the tick mark is missing, noLongerAsk stays false and close
    // stores "0".
    _checked = resolveUI("buttonNoLongerAsk.iChecked");
    if (_checked)
        _checked->setVisible(false);
    else
        Log::w("Warning : ViewPushRate -> the tick box has no tick mark \"iChecked\"", this);

    _tickBox = wrapButton("buttonNoLongerAsk");
    if (_tickBox) {
        // A tick box stays where the finger is.
        _tickBox->setScaleRatioOnPress(1);
        _clicks.push_back(_tickBox->listen(UIButton::CLICKED, [this](platform::Event&) { onTick(); }));
    }
    _btnRate = wrapButton("buttonRate");
    if (_btnRate)
        _clicks.push_back(_btnRate->listen(UIButton::CLICKED, [this](platform::Event&) { onRate(); }));
}

bool ViewPushRate::noLongerAsk() const
{
    return _checked && _checked->visible();
}

void ViewPushRate::onTick()
{
    if (_checked)
        _checked->setVisible(!_checked->visible());
}

void ViewPushRate::onRate()
{
    // The button can be hit again during the closing slide: one page, one record.
    if (_closing)
        return;
    const std::string version = getApplicationVersion();
    const std::string page = storePage();
    // Without a store page nothing is tracked or marked as rated, but the pop-up still closes.
    // With version "1.2.0" the key written is "rate_1.2.0".
    if (!page.empty()) {
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::PUSH_TRY_NOTATION);
        store(KEY_RATED_PREFIX + version, true);
        platform::device::Browser::open(page);
    }
    // close sets _closing itself; setting it earlier here would make close return at once, with
    // neither the tick saved nor the slide started.
    close();
}

void ViewPushRate::close()
{
    if (_closing)
        return;
    _closing = true;
    // Written on every closing, ticked or not, so an unticked box overwrites an earlier "1" with
    // "0".
    store(KEY_NO_LONGER_ASK, noLongerAsk());
    PopupView::close();
}

void ViewPushRate::remove()
{
    if (destroyed())
        return;
    // The click handlers capture this, so they are dropped before the buttons are destroyed.
    _clicks.clear();
    UtilsDisplay::destroy(_tickBox);
    UtilsDisplay::destroy(_btnRate);
    _checked.reset();
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
