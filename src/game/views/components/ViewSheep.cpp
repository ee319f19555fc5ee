/*
 * Drives the carousel of animals through four display modes. registerView builds the carousel,
 * update hands it the animals and stores the mode to start in, and show applies that mode through
 * changeScreen, which carries out every later switch too. Animal events are passed straight on to
 * the carousel. A look set aside for the podium is kept here until the "all" mode puts it back.
 */
#include "views/components/ViewSheep.hpp"

#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/FTUStates.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/components/uis/animals/UISheeps.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>

namespace bramble {

namespace {

bool isMode(const std::string& mode)
{
    for (const char* known : {ViewSheepModesList::ALL, ViewSheepModesList::ONE, ViewSheepModesList::NONE,
                              ViewSheepModesList::PODIUM})
        if (mode == known)
            return true;
    return false;
}

} // namespace

ViewSheep::ViewSheep()
{
    setName(NAME);
}

ViewSheep::~ViewSheep() = default;

void ViewSheep::registerView()
{
    BasicView::registerView();
    // A second call keeps the carousel already built, and a destroyed view builds none.
    if (_sheeps || destroyed())
        return;
    auto carousel = std::make_shared<platform::display::Sprite>();
    addChild(carousel);
    _sheeps = std::make_unique<UISheeps>(carousel);
    // The layer only shows: touches go to the screens and the background.
    setTouchable(false);
}

void ViewSheep::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (destroyed())
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderSheep>(record);
    if (!data) {
        Log::w("Warning : ViewSheep -> no animals to show", this);
        return;
    }
    if (isMode(data->mode))
        _firstMode = data->mode;
    else
        Log::w("Warning : ViewSheep -> the mode \"" + data->mode + "\" is unknown; the layer starts in \"" +
                   _firstMode + "\"",
               this);
    _animal = data->animal;
    _animals = data->animals;
    if (_sheeps)
        _sheeps->update(*data);
}

void ViewSheep::show(const std::string& transition)
{
    BasicView::show(transition);
    changeScreen(_firstMode);
}

void ViewSheep::hide(const std::string& transition)
{
    BasicView::hide(transition);
    dispatchSignal(HIDDEN);
}

void ViewSheep::jumpOrPopIn()
{
    // Uses _sheeps unchecked: changeScreen, the caller, has already made sure that it exists.
    UIAnimal* figure = _sheeps->current();
    if (!figure)
        return;
    if (figure->visible())
        figure->jump();
    else
        _sheeps->showCurrentSheep();
}

void ViewSheep::changeScreen(const std::string& mode)
{
    if (!_sheeps || destroyed())
        return;
    if (!isMode(mode)) {
        Log::w("Warning : ViewSheep -> the mode \"" + mode + "\" is unknown; nothing changes", this);
        return;
    }
    // The podium is the one mode that turns the carousel, so the others bring it back to 0 first.
    // The tolerance lets a tiny floating-point remainder count as 0.
    if (mode != ViewSheepModesList::PODIUM && std::abs(_sheeps->rotationDegrees()) > 1e-9)
        _sheeps->rotate(0, true);

    if (mode == _mode) {
        if (UIAnimal* figure = _sheeps->current(); figure && figure->visible())
            figure->jump();
        return;
    }

    if (mode == ViewSheepModesList::NONE) {
        _sheeps->hideSheeps();
        _sheeps->hideCurrentSheep();
    } else if (mode == ViewSheepModesList::ALL) {
        // The player's own look returns before the carousel is shown, so the borrowed one does not
        // appear among the animals.
        if (_setAside) {
            _sheeps->onAnimalUpdated(*_setAside);
            _setAside = nullptr;
        }
        _sheeps->showSheeps();
        jumpOrPopIn();
    } else if (mode == ViewSheepModesList::ONE) {
        jumpOrPopIn();
        _sheeps->hideSheeps();
    } else {
        // The tutorial's scripted race was run by its own animal: that one stands on the podium.
        if (FTUStates::FTU_ANIMAL) {
            // The copy is made before onAnimalUpdated brings in the other look, since it is what
            // "all" later restores.
            if (UIAnimal* figure = _sheeps->current())
                _setAside = figure->vo().cloneAnimal();
            _sheeps->onAnimalUpdated(*FTUStates::FTU_ANIMAL);
            // Cleared once used, so the next podium shows the player's own animal.
            FTUStates::FTU_ANIMAL = nullptr;
        }
        _sheeps->showCurrentSheep();
        _sheeps->hideSheeps();
        _sheeps->rotate(PODIUM_ANGLE, false);
    }
    // Recorded only after a completed change; an unknown mode returns earlier and leaves both
    // copies as they were.
    _mode = mode;
    _sheeps->mode = mode;
}

void ViewSheep::onAnimalSelected(const EventAnimal& event)
{
    if (_sheeps && event.animal())
        _sheeps->onAnimalSelected(*event.animal());
}

void ViewSheep::onAnimalUpdated(const EventAnimal& event)
{
    if (_sheeps && event.animal())
        _sheeps->onAnimalUpdated(*event.animal());
}

void ViewSheep::onAnimalDelivered(const EventAnimal& event)
{
    if (_sheeps && event.animal())
        _sheeps->onAnimalDelivered(*event.animal());
}

// Both onPreDestroy and remove come here; the reset makes the second call do nothing.
void ViewSheep::destroySheeps()
{
    if (_sheeps) {
        _sheeps->destroy();
        _sheeps.reset();
    }
}

void ViewSheep::onPreDestroy()
{
    destroySheeps();
}

void ViewSheep::remove()
{
    destroySheeps();
    BasicView::remove();
}

} // namespace bramble
