/*
 * Shows a description and a watch button whose clicks become LOOK_PUB signals. Clicking does not
 * close the pop-up, so the same button can send the signal again.
 */
#include "views/components/ViewTicketsPub.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

using platform::text::Translations;

ViewTicketsPub::ViewTicketsPub()
    : PopupView(Translations::translate(TextKeys::TICKETS_POPUP_TICKETS_PUB_TITLE), LAYOUT)
{
}

ViewTicketsPub::~ViewTicketsPub() = default;

void ViewTicketsPub::registerView()
{
    PopupView::registerView();
    setFieldText("txtLook", Translations::translate(TextKeys::TICKETS_POPUP_TICKETS_PUB_DESCRIPTION));
    auto part = resolveUI("sBtnLook");
    // Without the button part the pop-up still shows its description; _btnLook stays null and
    // getFocusButton then returns null too.
    if (!part) {
        Log::w("Warning : ViewTicketsPub -> the layout has no \"sBtnLook\"", this);
        return;
    }
    setFieldText("sBtnLook.text", Translations::translate(TextKeys::GENERIC_BUTTON_WATCH));
    _btnLook = std::make_shared<UIButton>(part);
    _lookClicked =
        _btnLook->listen(UIButton::CLICKED, [this](platform::Event&) { dispatchSignal(LOOK_PUB); });
}

std::shared_ptr<IFocusButton> ViewTicketsPub::getFocusButton(const std::string& buttonId)
{
    return buttonId == FocusButtonList::TICKETS_PUB_WATCH ? _btnLook : nullptr;
}

// Runs once, guarded by destroyed. The click listener, which captures this, goes before its
// button, and the atlas goes after the base class has removed the view.
void ViewTicketsPub::remove()
{
    if (destroyed())
        return;
    _lookClicked = {};
    UtilsDisplay::destroy(_btnLook);
    _btnLook.reset();
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
