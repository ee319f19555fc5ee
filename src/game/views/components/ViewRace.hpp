#pragma once

#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class UIButton;
class UIRace;

// The race replayed: the replay widget under a skip button. It signals FINISH once, at the end
// of the replay or on a skip, with the race and its result, whatever the replay showed.
class ViewRace : public BasicView {
public:
    static constexpr const char* NAME = "ViewRace";
    static constexpr const char* FINISH = "ViewRace.FINISH";
    static constexpr const char* SKIP_LAYOUT = "btnSkip";
    static constexpr const char* SKIP_TEXT = "sBtnSkip.text";
    static constexpr double SKIP_FADE = 0.5;
    static constexpr double SKIP_SCALE = 1.05;
    // Design units.
    static constexpr double SKIP_Y = -10;

    // Set by the build command: atlases of the folders "views" and "sponsors", released when the
    // screen is removed.
    static inline std::vector<std::string> TEXTURES{};
    static inline std::vector<std::string> SPONSORS_TEXTURES{};

    // The value of FINISH.
    struct Finished {
        std::shared_ptr<VORace> race;
        std::shared_ptr<VORaceResult> raceResult;
    };

    ViewRace();
    ~ViewRace() override;

    static ViewClass viewClass() { return ViewClass::of<ViewRace>(NAME); }

    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    // The races above this id offer the skip button; the configuration's `limitToSkipRace`, 0
    // when it is missing or not a whole number.
    static int limitToSkipRace();
    // The two tracks named after the world, by their sound ids; a world without music has none.
    static std::vector<std::string> worldTracks(int world);

    UIRace* replay() const { return _replay.get(); }
    UIButton* skipButton() const { return _skip.get(); }
    const std::shared_ptr<VORace>& race() const { return _race; }
    const std::shared_ptr<VORaceResult>& raceResult() const { return _raceResult; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void buildSkipButton();
    void onStart();
    void finish();
    void destroyWidgets();

    std::shared_ptr<VORace> _race;
    std::shared_ptr<VORaceResult> _raceResult;
    std::unique_ptr<UIRace> _replay;
    std::unique_ptr<UIButton> _skip;
    platform::ListenerHandle _replayStart;
    platform::ListenerHandle _replayFinish;
    platform::ListenerHandle _skipClicked;
    bool _finished = false;
    bool _removed = false;
};

} // namespace bramble
