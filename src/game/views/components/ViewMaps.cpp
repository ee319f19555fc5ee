/*
 * Shows one world's map and switches between a ranked and a free race panel. registerView creates
 * the background and both panels; update builds the map from the record and then restores the
 * stored choice. Map clicks and the restored choice meet in selectFreeRaces and selectRankedRaces,
 * which hide one panel and bring in the other. A launch from either panel is passed on as one
 * LAUNCH_RACE signal, and destroyWidgets serves both ways of tearing the screen down.
 */
#include "views/components/ViewMaps.hpp"

#include "consts/RacesDifficultiesType.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderMaps.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/maps/UIInfosFreeRacePanel.hpp"
#include "views/components/maps/UIInfosRankRacePanel.hpp"
#include "views/components/maps/UIMap.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

namespace display = platform::display;

ViewMaps::ViewMaps()
{
    setName(NAME);
}

ViewMaps::~ViewMaps() = default;

void ViewMaps::registerView()
{
    BasicView::registerView();
    if (destroyed())
        return;
    _back = UtilsDisplay::getQuad(SplashLayout::stageWidth(), SplashLayout::stageHeight(), BACK_COLOR);
    // Index 0 keeps the background beneath the panels and beneath the maps that update adds later.
    addChildAt(_back, 0);

    auto rank = std::make_shared<display::Sprite>();
    addChild(rank);
    _rankPanel = std::make_unique<UIInfosRankRacePanel>(rank);
    _rankLaunch = _rankPanel->listen(UIInfosRankRacePanel::LAUNCH_RACE,
                                     [this](platform::Event& event) { launch(event); });

    auto free = std::make_shared<display::Sprite>();
    addChild(free);
    _freePanel = std::make_unique<UIInfosFreeRacePanel>(free);
    _freeLaunch = _freePanel->listen(UIInfosFreeRacePanel::LAUNCH_RACE,
                                     [this](platform::Event& event) { launch(event); });
}

void ViewMaps::launch(platform::Event& event)
{
    const auto* widgetEvent = dynamic_cast<vantel::EventBasic*>(&event);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The payload
    // must be exactly a shared_ptr<VORace>, and the test below also rejects one that is empty.
    const auto* race = widgetEvent ? std::any_cast<std::shared_ptr<VORace>>(&widgetEvent->data()) : nullptr;
    if (!race || !*race) {
        Log::w("Warning : ViewMaps -> a launch without a race is ignored", this);
        return;
    }
    dispatchSignal(LAUNCH_RACE, *race);
}

void ViewMaps::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (destroyed())
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderMaps>(record);
    if (!data || !data->worlds) {
        Log::w("Warning : ViewMaps -> no worlds to show", this);
        return;
    }
    _world = data->worlds->getWorldById(WORLD_ID);
    _animal = data->animal;
    if (!_world) {
        Log::w("Warning : ViewMaps -> the worlds hold no world " + std::to_string(WORLD_ID) +
                   "; the map shows nothing",
               this);
        return;
    }
    // Each update replaces the map, so the listener on the old one is dropped before that map is
    // destroyed.
    _mapClicked.reset();
    if (_map)
        _map->destroy();
    auto holder = std::make_shared<display::Sprite>();
    addChild(holder);
    _map = std::make_unique<UIMap>(holder, _world);
    _mapClicked = _map->listen(UIMap::CLICKED, [this](platform::Event& event) {
        const auto* widgetEvent = dynamic_cast<vantel::EventBasic*>(&event);
        const auto* choice = widgetEvent ? std::any_cast<std::string>(&widgetEvent->data()) : nullptr;
        if (choice)
            onMapClicked(*choice);
    });
    // The panels cover the map.
    if (_rankPanel)
        addChild(_rankPanel->content());
    if (_freePanel) {
        addChild(_freePanel->content());
        // The free panel needs only the world and is filled here. The ranked panel also needs a
        // tier, so selectRankedRaces fills it.
        _freePanel->update(*_world);
    }
    // Comes last because it selects a panel, and the ranked one reads the _world and _animal set
    // above.
    restoreChoice();
}

void ViewMaps::restoreChoice()
{
    LocalStorage& storage = LocalStorage::getInstance();
    const platform::Value stored = storage.getData(STORAGE_KEY);
    // A missing key or a value that is not text matches none of the choices, so it falls through
    // to free races, which are then stored as the new choice.
    const std::string choice = storage.keyExist(STORAGE_KEY) && stored.isString() ? stored.asString() : "";
    if (choice == CHOICE_BRONZE)
        selectRankedRaces(RacesDifficultiesType::BRONZE, 0);
    else if (choice == CHOICE_SILVER)
        selectRankedRaces(RacesDifficultiesType::SILVER, 0);
    else if (choice == CHOICE_GOLD)
        selectRankedRaces(RacesDifficultiesType::GOLD, 0);
    else {
        if (choice != CHOICE_FREE)
            storage.addData(STORAGE_KEY, platform::Value(CHOICE_FREE));
        selectFreeRaces(0);
    }
}

void ViewMaps::onMapClicked(const std::string& data)
{
    struct Choice {
        const char* data;
        const char* stored;
        int analytics;
    };
    // Links what the map sends to what is stored and tracked. A click on "silver" stores
    // "ranked_silver", sends the silver tracking event and selects the tier "silver". An analytics
    // value of 0 means nothing is tracked.
    static constexpr Choice kChoices[] = {
        {"bronze", CHOICE_BRONZE, 0},
        {"silver", CHOICE_SILVER, InsightEvents::NAVIGATION_SILVER_RACE},
        {"gold", CHOICE_GOLD, 0},
        {"free", CHOICE_FREE, InsightEvents::NAVIGATION_FREE_RACE},
    };
    for (const Choice& choice : kChoices) {
        if (data != choice.data)
            continue;
        LocalStorage::getInstance().addData(STORAGE_KEY, platform::Value(choice.stored));
        if (choice.analytics > 0)
            TrackerManager::getInstance().trackInsightsEID(choice.analytics);
        // Works on the clicked text because "free" is spelled the same in both columns; the tiers
        // differ by their "ranked_" prefix.
        if (data == CHOICE_FREE)
            selectFreeRaces();
        else
            selectRankedRaces(data);
        return;
    }
    Log::w("Warning : ViewMaps -> the map sent the unknown choice \"" + data + "\"", this);
}

void ViewMaps::selectFreeRaces(double delay)
{
    if (_rankPanel)
        _rankPanel->hide();
    if (_freePanel) {
        // Hidden first even if it is already in view, so choosing free races again brings the
        // panel in anew.
        _freePanel->hide();
        _freePanel->showWithDelay(delay);
    }
}

void ViewMaps::selectRankedRaces(const std::string& difficultyType, double delay)
{
    if (_freePanel)
        _freePanel->hide();
    if (_rankPanel) {
        _rankPanel->hide();
        _rankPanel->showWithDelay(delay);
    }
    // At most one refresh may wait. Clicking bronze and then gold within the half second drops the
    // bronze refresh, so it cannot overwrite the gold one.
    cancelRefresh();
    display::Stage* stage = display::Stage::current();
    // Without a stage there is no juggler to delay the refresh, so the panel is updated at once,
    // provided there is a world.
    if (!stage || !_world) {
        if (_rankPanel && _world)
            _rankPanel->update(difficultyType, *_world, _animal.get());
        return;
    }
    // Fires on the same frame as the panel's show, after it: the panel comes in refreshed.
    _refresh = stage->juggler().delayCall(
        [this, difficultyType] {
            // Cleared first, so refreshPending is already false while the panel updates. The tier
            // was captured by value, because the caller's string may be gone by the time this
            // runs.
            _refresh.reset();
            if (_rankPanel && _world)
                _rankPanel->update(difficultyType, *_world, _animal.get());
        },
        delay, lifetime());
}

void ViewMaps::cancelRefresh()
{
    if (_refresh) {
        removeDelayVantel(_refresh);
        _refresh.reset();
    }
}

void ViewMaps::show(const std::string& transition)
{
    BasicView::show(transition);
    // Music that is already playing is left alone, so coming back to the map does not start it a
    // second time.
    if (!AudioEngine::isSoundPlaying(SoundsList::MUSIC_MENU))
        AudioEngine::playSound(SoundsList::MUSIC_MENU, true, MUSIC_VOLUME);
}

void ViewMaps::hide(const std::string& transition)
{
    BasicView::hide(transition);
    dispatchSignal(HIDDEN);
}

std::shared_ptr<IFocusButton> ViewMaps::getFocusButton(const std::string& buttonId)
{
    // The map is asked first, then the ranked panel, then the free one, and the first button found
    // wins. The free panel's answer is returned as it is, null included.
    if (_map)
        if (auto button = _map->getFocusButton(buttonId))
            return button;
    if (_rankPanel)
        if (auto button = _rankPanel->getFocusButton(buttonId))
            return button;
    if (_freePanel)
        return _freePanel->getFocusButton(buttonId);
    return nullptr;
}

void ViewMaps::destroyWidgets()
{
    // Called from both remove and onPreDestroy. Each pointer is reset after its widget is
    // destroyed, so a second pass finds nothing left to do. The pending refresh and the listeners
    // go first because their callbacks use the widgets.
    cancelRefresh();
    _mapClicked.reset();
    _rankLaunch.reset();
    _freeLaunch.reset();
    if (_back) {
        UtilsDisplay::destroy(_back);
        _back.reset();
    }
    if (_rankPanel) {
        _rankPanel->destroy();
        _rankPanel.reset();
    }
    if (_freePanel) {
        _freePanel->destroy();
        _freePanel.reset();
    }
    if (_map) {
        _map->destroy();
        _map.reset();
    }
}

void ViewMaps::onPreDestroy()
{
    destroyWidgets();
}

void ViewMaps::remove()
{
    // The flag makes a repeated call do nothing, so the atlases are released once.
    if (_removed)
        return;
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    // Walks the list backwards, releasing "map0" before "mapsScreen", after the widgets and the
    // base view have been taken down.
    for (auto it = TEXTURES.rbegin(); it != TEXTURES.rend(); ++it)
        GetVantelAssets::removeTextureAtlas(*it);
}

} // namespace bramble
