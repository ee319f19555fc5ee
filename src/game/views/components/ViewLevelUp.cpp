/*
 * Fills the level-up pop-up in two passes: registerView writes starting texts and adds the share
 * button, then update replaces the level and reward with the player's own and shows the matching
 * currency icon. The user kept by update is what onShare later sends with the SHARE signal.
 * Sharing closes the pop-up and works once per instance.
 */
#include "views/components/ViewLevelUp.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderLevelUp.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/replaceText.hpp"
#include "utils/sound/playSound.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

using platform::text::Translations;

ViewLevelUp::ViewLevelUp() : PopupView(Translations::translate(TextKeys::LEVEL_UP_POPUP_TITLE), LAYOUT) {}

ViewLevelUp::~ViewLevelUp() = default;

void ViewLevelUp::registerView()
{
    PopupView::registerView();
    setFieldText("txtReward", Translations::translate(TextKeys::LEVEL_UP_REWARD));
    // A starting value that update overwrites when the record has a level. The ticket text below
    // is written only here.
    writeLevel(1);
    // The configured cap, whatever the player's own: a new record starts from it.
    setFieldText("txtTickets", std::to_string(VOUser().maxTickets()));
    setFieldText("txtMoney", "");

    _btnShare = std::make_shared<UIBigButton>(UIBigButton::BTN_BLUE,
                                              Translations::translate(TextKeys::GENERIC_BUTTON_SHARE));
    _btnShare->setX(backgroundW() / 2);
    _btnShare->setY(backgroundH() - _btnShare->height() / 2 - convertXHD(BUTTON_BOTTOM));
    addChild(_btnShare->content());
    _shareClicked = _btnShare->listen(UIButton::CLICKED, [this](platform::Event&) { onShare(); });
}

void ViewLevelUp::writeLevel(int level)
{
    // Only the first placeholder is replaced: a translation such as "Level %level" becomes "Level
    // 7" for level 7.
    setFieldText("txtLevel", replaceFirst(Translations::translate(TextKeys::GENERIC_LEVEL), LEVEL_PLACEHOLDER,
                                          std::to_string(level)));
}

void ViewLevelUp::showIcon(const char* name, bool shown)
{
    if (auto icon = resolveUI(name))
        icon->setVisible(shown);
    else
        Log::w("Warning : ViewLevelUp -> the layout has no \"" + std::string(name) + "\"", this);
}

void ViewLevelUp::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto levelUp = std::dynamic_pointer_cast<DataBuilderLevelUp>(record);
    _user = levelUp ? levelUp->user : nullptr;
    // Both icons are hidden before the level is checked, so a record without one shows no
    // currency.
    showIcon("iPotato", false);
    showIcon("iBills", false);
    if (!_user || !_user->level()) {
        Log::w("Warning : ViewLevelUp -> no player level; the reward stays empty", this);
        return;
    }
    const VOLevel& level = *_user->level();
    writeLevel(level.id());
    // One reward is shown, and hard currency wins. 5 hard and 200 soft give "5" with iBills; 0
    // hard and 200 soft give "200" with iPotato.
    const bool hard = level.rewardHard() > 0;
    setFieldText("txtMoney", std::to_string(hard ? level.rewardHard() : level.rewardSoft()));
    showIcon(hard ? "iBills" : "iPotato", true);
}

void ViewLevelUp::show(const std::string& transition)
{
    PopupView::show(transition);
    playSound(SoundsList::LEVEL_UP);
}

void ViewLevelUp::onShare()
{
    // One share: the button can be hit again during the closing slide.
    if (_sharing)
        return;
    _sharing = true;
    // The local copy holds the user through close(), whatever closing does to this view's own
    // pointer.
    auto user = _user;
    close();
    dispatchSignal(SHARE, user);
}

std::shared_ptr<IFocusButton> ViewLevelUp::getFocusButton(const std::string& buttonId)
{
    // Once sharing has begun the button is no longer handed out, which matches the guard in
    // onShare.
    if (_sharing || buttonId != FocusButtonList::LEVEL_UP_SHARE)
        return nullptr;
    return _btnShare;
}

void ViewLevelUp::remove()
{
    if (destroyed())
        return;
    // The click listener goes before its button, and the texture atlases are released only after
    // the base class has taken the view down.
    _shareClicked.reset();
    UtilsDisplay::destroy(_btnShare);
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
