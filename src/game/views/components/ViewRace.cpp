/*
 * Plays a finished race back and reports its end through the FINISH signal. update builds the
 * replay widget and a hidden skip button, show starts the replay, and the replay's START event may
 * reveal the button. The replay's own FINISH event and a click on skip both reach finish, where
 * _finished lets one signal through per update. hide stops the race music and signals HIDDEN.
 * destroyWidgets is shared by update, onPreDestroy and remove, so it has to cope with widgets that
 * are already gone.
 */
#include "views/components/ViewRace.hpp"

#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/race/UIRace.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <charconv>

namespace bramble {

namespace display = platform::display;

ViewRace::ViewRace()
{
    setName(NAME);
}

ViewRace::~ViewRace() = default;

int ViewRace::limitToSkipRace()
{
    const std::string text = XMLManager::FW_CONFIG.root().child("user").child("limitToSkipRace").text();
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not skip leading blanks, so indented XML text such as "\n  12" is
    // trimmed by hand to give 12. Empty text, or a number too large for int, gives 0.
    while (first != last && (*first == ' ' || *first == '\n' || *first == '\t' || *first == '\r'))
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || first == last)
        return 0;
    (void)end;
    return value;
}

std::vector<std::string> ViewRace::worldTracks(int world)
{
    std::vector<std::string> tracks;
    for (const char* n : {"_0", "_1"}) {
        // World 2 looks up "MUSIC_RACE_WORLD2_0" and "MUSIC_RACE_WORLD2_1"; a name that is not in
        // the list is left out.
        if (const auto id = SoundsList::byName("MUSIC_RACE_WORLD" + std::to_string(world) + n))
            tracks.emplace_back(*id);
    }
    return tracks;
}

void ViewRace::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (destroyed())
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderRace>(record);
    if (!data || !data->race || !data->raceResult) {
        Log::w("Warning : ViewRace -> no race to replay", this);
        return;
    }
    _race = data->race;
    _raceResult = data->raceResult;
    // A new record starts over: finish may signal again, and the former widgets go before new ones
    // are built.
    _finished = false;
    destroyWidgets();

    auto scene = std::make_shared<display::Sprite>();
    addChild(scene);
    _replay = std::make_unique<UIRace>(scene, data->world, _race, _raceResult);
    _replayStart = _replay->listen(UIRace::START, [this](platform::Event&) { onStart(); });
    _replayFinish = _replay->listen(UIRace::FINISH, [this](platform::Event&) { finish(); });

    // Built after the scene so that it is added above it and stays clickable.
    buildSkipButton();
}

void ViewRace::buildSkipButton()
{
    auto sprite = std::make_shared<display::Sprite>();
    addChild(sprite);
    _skip = std::make_unique<UIButton>(sprite, SKIP_LAYOUT);
    if (auto label = std::dynamic_pointer_cast<display::TextField>(_skip->resolveUI(SKIP_TEXT)))
        label->setText(platform::text::Translations::translate(TextKeys::GENERIC_BUTTON_SKIP));
    else
        Log::w("Warning : ViewRace -> the skip button has no \"" + std::string(SKIP_TEXT) + "\"", this);
    // The width is read here before the scale is set; for a stage 1000 wide and a button 100 wide,
    // x is 900.
    _skip->setX(SplashLayout::stageWidth() - _skip->width());
    _skip->setY(convertXHD(SKIP_Y));
    _skip->setScale(SKIP_SCALE);
    _skip->flatAndCenter();
    _skip->setAlpha(0);
    _skip->setVisible(false);
    _skipClicked = _skip->listen(UIButton::CLICKED, [this](platform::Event&) {
        // Skipping may make the replay raise its own FINISH; the second call to finish then
        // returns at once.
        if (_replay)
            _replay->skip();
        finish();
    });
}

void ViewRace::onStart()
{
    // The limit itself is excluded: with a limit of 5, race 5 has no skip button and race 6 has
    // one.
    if (!_skip || !_race || _race->id() <= limitToSkipRace())
        return;
    _skip->setVisible(true);
    _skip->setAlpha(0);
    tweenVantel(_skip->content(), SKIP_FADE, {{"alpha", 1}});
}

void ViewRace::finish()
{
    if (_finished)
        return;
    // Set before the signal goes out, so a listener that leads back here cannot cause a second
    // one.
    _finished = true;
    if (_skip) {
        _skip->setVisible(false);
        _skip->disable();
    }
    dispatchSignal(FINISH, Finished{_race, _raceResult});
}

void ViewRace::show(const std::string& transition)
{
    BasicView::show(transition);
    // The menu music is stopped before the replay starts, so the two do not overlap.
    if (AudioEngine::isSoundPlaying(SoundsList::MUSIC_MENU))
        AudioEngine::stopSound(SoundsList::MUSIC_MENU);
    if (_replay)
        _replay->start();
}

void ViewRace::hide(const std::string& transition)
{
    BasicView::hide(transition);
    // The world's own tracks, and the one the replay started, which is always one of world 0's.
    std::vector<std::string> tracks = worldTracks(_race ? _race->world() : 0);
    if (_replay && !_replay->musicTrack().empty())
        tracks.push_back(_replay->musicTrack());
    for (const std::string& track : tracks) {
        if (AudioEngine::isSoundPlaying(track))
            AudioEngine::stopSound(track);
    }
    dispatchSignal(HIDDEN);
}

void ViewRace::destroyWidgets()
{
    // Listeners go first because their handlers capture this and use the widgets. Resetting the
    // pointers makes a repeated call harmless.
    _replayStart.reset();
    _replayFinish.reset();
    _skipClicked.reset();
    if (_replay) {
        _replay->destroy();
        _replay.reset();
    }
    if (_skip) {
        _skip->destroy();
        _skip.reset();
    }
}

void ViewRace::onPreDestroy()
{
    destroyWidgets();
}

void ViewRace::remove()
{
    if (_removed)
        return;
    // This class keeps its own flag, so the atlases are released once even if remove is called
    // again.
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    for (const auto* list : {&TEXTURES, &SPONSORS_TEXTURES}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            GetVantelAssets::removeTextureAtlas(*it);
    }
}

} // namespace bramble
