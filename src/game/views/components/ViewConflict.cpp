/*
 * Makes the player choose between the local and the remote save, each shown with its date above
 * its own button. registerView() builds both buttons through one helper that ties each to a
 * signal, and update() fills in the dates. A press goes to choose(), which accepts one answer,
 * starts the closing slide and sends that button's signal. After that, focus lookups find no
 * button either.
 */
#include "views/components/ViewConflict.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderConflict.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

using platform::text::Translations;

ViewConflict::ViewConflict()
    : PopupView(Translations::translate(TextKeys::CONFLICT_POPUP_TITLE), LAYOUT, {}, false)
{
}

ViewConflict::~ViewConflict() = default;

void ViewConflict::registerView()
{
    PopupView::registerView();
    setFieldText("txtTitle", Translations::translate(TextKeys::CONFLICT_POPUP_DESCRIPTION));
    // Each under its summary: the frame's left and right halves.
    _btnLocal = makeButton(0.25, LOCAL);
    _btnRemote = makeButton(0.75, REMOTE);
}

std::shared_ptr<UIBigButton> ViewConflict::makeButton(double column, const char* signal)
{
    auto button = std::make_shared<UIBigButton>(UIBigButton::BTN_GREEN,
                                                Translations::translate(TextKeys::CONFLICT_POPUP_BUTTON_CHOOSE));
    // The column is a share of the background's width: at 1600 wide, 0.25 and 0.75 put the
    // buttons' centres at 400 and 1200.
    button->setX(backgroundW() * column);
    button->setY(backgroundH() - button->height() / 2 - convertXHD(BUTTON_BOTTOM));
    addChild(button->content());
    // The listener keeps the bare signal pointer, so the text must outlive the button; a string
    // constant does. The handles are gathered in one list so that remove() can drop them together.
    _buttonClicked.push_back(button->listen(UIButton::CLICKED, [this, signal](platform::Event&) { choose(signal); }));
    return button;
}

void ViewConflict::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto conflict = std::dynamic_pointer_cast<DataBuilderConflict>(record);
    // With no record the pop-up stays usable: both buttons are already in place and only the two
    // summaries are missing.
    if (!conflict) {
        Log::w("Warning : ViewConflict -> no conflict record; the summaries stay empty", this);
        return;
    }
    setFieldText("txtSave1", Translations::translate(TextKeys::CONFLICT_POPUP_SESSION1) + "\n" + conflict->dateLocal);
    setFieldText("txtSave2", Translations::translate(TextKeys::CONFLICT_POPUP_SESSION2) + "\n" + conflict->dateRemote);
}

void ViewConflict::choose(const char* signal)
{
    // One choice only: the second button may be hit during the closing slide.
    if (_chosen)
        return;
    // Set before close() and the signal, so a press arriving while either runs is already turned
    // away.
    _chosen = true;
    close();
    dispatchSignal(signal);
}

std::shared_ptr<IFocusButton> ViewConflict::getFocusButton(const std::string& buttonId)
{
    // Once a choice is made the buttons are only sliding out, so they are no longer offered for
    // focus.
    if (_chosen)
        return nullptr;
    if (buttonId == FocusButtonList::CONFLICT_LOCAL)
        return _btnLocal;
    if (buttonId == FocusButtonList::CONFLICT_REMOTE)
        return _btnRemote;
    return nullptr;
}

void ViewConflict::remove()
{
    if (destroyed())
        return;
    // Both click listeners go before the buttons they belong to, then the base removes the frame,
    // and the atlases are released after the views that draw from them.
    _buttonClicked.clear();
    UtilsDisplay::destroy(_btnLocal);
    UtilsDisplay::destroy(_btnRemote);
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
