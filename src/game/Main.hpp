#pragma once

#include "controllers/commands/startUp/CmdRegisterFonts.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class RuntimeStage;
}

namespace bramble {

class CustomVantel;

// The application's entry object: everything that comes before the game's own start-up
// chain. Made by the runtime with its stage; once put on the stage it registers the fonts, sets
// up the stage, shows the packaged splash picture, fills the settings record, starts the
// system properties and then the GPU layer with the root object BrambleSprint.
//
// There is one per run. The static steps are public so that each can be checked alone.
class Main {
public:
    // The packaged picture at the design size, and smaller copies of it, smallest first: the
    // first that covers the device rectangle without enlarging is shown, else the design one.
    static constexpr const char* SPLASH_FILE = "splash.png";
    static constexpr std::array<const char*, 2> SPLASH_SMALLER_FILES{"splash-480x320.png",
                                                                     "splash-960x640.png"};
    static constexpr int SPLASH_MAX_WIDTH = 2048;
    // Screens this dense report a full-screen size that is not the drawable one.
    static constexpr double HIGH_DENSITY_DPI = 400;

    // Keeps the device awake (or finds the web build) and starts the "PRELOADER" timer.
    explicit Main(std::shared_ptr<platform::display::RuntimeStage> stage);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The runtime has put the entry object on its stage: the rest of the launch, once.
    void addedToStage();

    // What the splash shows, drawn at the device size reduced to at most 2048 pixels wide; none
    // without an entry object, without a splash picture, or after removeSplash. A fresh drawing
    // each time, the caller's to keep or to take the pixels of.
    static CmdRegisterFonts::SplashBitmap getSplash();
    // Drops the splash and its pixels; nothing happens a second time.
    static void removeSplash();

    // Sets PLATFORM_WEB when the native application object cannot keep the device awake.
    static void recogniseBuild();
    // Fills Consts from the configuration, then from the launch parameters (an object; the
    // mobile and desktop builds pass an empty one).
    static void fillConsts(const platform::Value& launchParameters);
    // The cloud application id, the environment it selects, the cloud service name and the
    // user's network id.
    static void chooseCloudIdentity();

    // The area the splash covers and the GPU layer draws on.
    static platform::display::Rectangle deviceRectangle(const platform::display::RuntimeStage& stage,
                                                        bool web, double dpi);
    static std::string chooseProfile(bool web, double stageWidth, double fullScreenHeight);

    // The picture scaled uniformly to cover the rectangle and centred on it.
    struct Placement {
        double scale = 1;
        double x = 0;
        double y = 0;
    };
    static Placement coverPlacement(double pictureWidth, double pictureHeight,
                                    const platform::display::Rectangle& rect);
    // The size getSplash draws at, and the scale it draws with.
    struct SplashSize {
        int width = 0;
        int height = 0;
        double scale = 1;
    };
    static SplashSize splashSize(const platform::display::Rectangle& device);

    static Main* instance() { return _instance; }
    const platform::display::Rectangle& deviceRect() const { return _deviceRect; }
    // Null until the GPU layer has been started.
    const std::shared_ptr<CustomVantel>& vantel() const { return _vantel; }

private:
    void setUpStage();
    void showSplash();
    void initSystem();
    void onSystemInitialized();
    void startVantel();
    CmdRegisterFonts::SplashBitmap drawSplash();
    // The picture's pixels, decoded at the first draw (begun on a worker when it was read), and
    // again should a draw have handed them over.
    const platform::display::BitmapData* splashPicture();

    static inline Main* _instance = nullptr;

    std::shared_ptr<platform::display::RuntimeStage> _stage;
    bool _onStage = false;
    platform::display::Rectangle _deviceRect;
    // The packaged picture (its file, then its pixels), the bitmap made of it (its placement in
    // the container) and the container clipped to the device rectangle.
    std::shared_ptr<const platform::Bytes> _splashFile;
    std::shared_ptr<platform::display::BitmapData> _splashPicture;
    std::optional<Placement> _splashBitmap;
    bool _splashContainer = false;
    std::shared_ptr<CustomVantel> _vantel;
};

} // namespace bramble
