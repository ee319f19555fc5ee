#pragma once

#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/mvc/Command.hpp"

#include <functional>
#include <memory>

namespace bramble {

// Start-up step: the native splash picture becomes the GPU texture "splash", the splash screen
// goes up on "high", the next step starts, and only then is the native picture removed, so the
// splash stays on screen without a gap.
class CmdRegisterFonts : public platform::mvc::Command {
public:
    // A drawing of the splash made for the step, whose pixels the texture takes.
    using SplashBitmap = std::shared_ptr<platform::display::BitmapData>;
    // Where the step finds the native splash: the entry object fills it in at launch.
    struct SplashSource {
        std::function<SplashBitmap()> getSplash;
        std::function<void()> removeSplash;
    };
    static void setSplashSource(SplashSource source);

    static constexpr const char* SPLASH_TEXTURE = "splash";

    void execute() override;
};

} // namespace bramble
