#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::display {
class DelayedCall;
class Image;
} // namespace platform::display

namespace bramble {

// The 3-2-1-Go that opens a race: four pictures on the widget's origin, each popping up to full
// size and then swelling away while it fades, 0.55 s apart, with the countdown sound 0.3 s in.
// Raises FINISH when the last one has faded, 2.15 s after start() whatever the frame rate.
class UICountRace : public BasicUI {
public:
    static constexpr const char* FINISH = "UICountRace.FINISH";
    static constexpr const char* SOUND = "sndRaceCountdownFull";
    static constexpr std::array<const char*, 4> TEXTURES = {"count3", "count2", "count1", "countGo"};
    static constexpr double SOUND_DELAY = 0.3;
    static constexpr double STEP = 0.55;
    static constexpr double GROW = 0.2;
    static constexpr double FADE = 0.3;

    explicit UICountRace(std::shared_ptr<platform::display::DisplayObject> content);

    void start();

    const std::vector<std::shared_ptr<platform::display::Image>>& images() const { return _images; }

    std::string_view packageName() const override { return "views.components.race"; }

protected:
    // Cancels the pending sound; the pictures' tweens go with the pictures.
    void onPreDestroy() override;

private:
    void faded();

    std::vector<std::shared_ptr<platform::display::Image>> _images;
    std::shared_ptr<platform::display::DelayedCall> _sound;
    int _faded = 0;
};

} // namespace bramble
