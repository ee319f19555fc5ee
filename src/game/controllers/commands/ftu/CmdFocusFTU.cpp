/*
 * Resolves a focus action to a live button in three steps: the action's view name gives a screen
 * class, the stage gives the screen, and the screen gives the button by its id. The button is then
 * attached to the action and the chapter sent out in a FOCUSED event. The cursor does not move and
 * the model is not written here.
 */
#include "controllers/commands/ftu/CmdFocusFTU.hpp"

#include "controllers/events/EventFTU.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "views/mediators/StageMediator.hpp"

#include <array>
#include <string_view>

namespace bramble {

CmdFocusFTU::Owner CmdFocusFTU::ownerOf(const std::string& buttonView)
{
    struct Row {
        std::string_view name;
        bool handsOut;
    };
    // The customisation, race and result screens' tutorial buttons are the footer's.
    static constexpr std::array<Row, 10> kOwners{{
        {"ViewHome", true},
        {"ViewGarage", true},
        {"ViewCusto", false},
        {"ViewSponsorsheep", true},
        {"ViewRaceResult", false},
        {"ViewMaps", true},
        {"ViewRace", false},
        {"ViewHeader", true},
        {"ViewFooter", true},
        {"ViewUnlockSponsor", true},
    }};
    // The match is exact: "ViewMaps" gives that class with handsOut true, while an unlisted name
    // gives an empty Owner with handsOut false, so execute needs only one test for both refusals.
    for (const Row& row : kOwners)
        if (row.name == buttonView)
            return {std::string(row.name), row.handsOut};
    return {};
}

void CmdFocusFTU::execute()
{
    CmdFTUBase::execute();
    std::shared_ptr<VOFTU> chapter = requestedChapter();
    std::shared_ptr<VOActionFTU> action = currentActionOf(chapter);
    if (!action)
        return;
    const Owner owner = ownerOf(action->buttonView());
    if (!owner.handsOut)
        return;

    // The action's pop-up is where its button lives.
    const bool onPopup = !action->onPopup().empty();
    std::shared_ptr<IView> screen = StageMediator::getInstance()->findView(ViewClass(owner.clazz), onPopup);
    // Casting a null pointer gives null, so a screen that is not up and one that is no IFocusView
    // both end as a null button.
    auto* focusView = dynamic_cast<IFocusView*>(screen.get());
    std::shared_ptr<IFocusButton> button = focusView ? focusView->getFocusButton(action->buttonId()) : nullptr;
    if (!button)
        return;

    // The button is attached before the event goes out, so the overlay finds it in the chapter it
    // receives.
    action->setFocusButton(button);
    chapter->updateAction(action);
    EventFTU focused(EventFTU::FOCUSED, this, chapter);
    dispatch(focused);
}

} // namespace bramble
