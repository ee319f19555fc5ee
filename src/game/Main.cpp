/*
 * Takes the program from a bare stage to a running GPU layer with BrambleSprint as its root.
 * Arrival on the stage sets the frame rate, picks a splash file, fills the global constants and
 * initialises the system properties; after that the cloud identity and profile are chosen and the
 * layer is created. The splash stays an encoded file with a placement until the hooks given to
 * CmdRegisterFonts ask for it, and is scaled in software then. Those hooks are static and reach
 * the object through _instance.
 */
#include "Main.hpp"

#include "BrambleSprint.hpp"
#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "config/ConfigInsight.hpp"
#include "consts/EnvironmentTypes.hpp"
#include "controllers/commands/startUp/CmdRegisterFonts.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/logger/log.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "vantel/CustomVantel.hpp"
#include "vantel/config/VantelConfig.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeApplication.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/PngDecoder.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/loading/DecodeAhead.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace bramble {

namespace {

// The packaged picture is ours, but it is still a file: read it with a cap.
constexpr std::uintmax_t kMaxSplashFileBytes = 32u << 20;
// The same limit goes to the size check, the decode ahead and the later decode, so a picture
// accepted by one is not refused by another for its side. At four bytes a pixel, 8192 by 8192
// takes 256 MiB once decoded.
constexpr int kMaxSplashSide = 8192;

// The still encoded picture with its size in pixels. The bytes are shared and const, so Main keeps
// the very buffer that it hands to the decode ahead.
struct SplashFile {
    std::shared_ptr<const platform::Bytes> bytes;
    platform::display::PngDecoder::Size size;
};

// A packaged picture and its size, or the reason it cannot be one.
platform::Result<SplashFile> readSplashFile(const std::filesystem::path& path)
{
    auto bytes = platform::storage::Files::readFile(path, kMaxSplashFileBytes);
    if (!bytes)
        return platform::Result<SplashFile>::failure(bytes.error());
    // Only the size is asked for, so a candidate can be turned down before its pixels are
    // requested.
    auto size = platform::display::PngDecoder::size(bytes.value(), kMaxSplashSide);
    if (!size)
        return platform::Result<SplashFile>::failure(size.error());
    return SplashFile{std::make_shared<const platform::Bytes>(std::move(bytes).value()), size.value()};
}

// The smallest packaged picture that covers the rectangle without enlarging, else the design
// one: a small device need not decode the design size only to shrink it.
std::optional<SplashFile> chooseSplashFile(const platform::display::Rectangle& device,
                                           const ObjectRef& caller)
{
    const std::filesystem::path folder = platform::storage::Folders::appDir();
    // The first picture that covers the device wins, so the result is the smallest only while
    // SPLASH_SMALLER_FILES runs from small to large.
    for (const char* name : Main::SPLASH_SMALLER_FILES) {
        std::error_code ec;
        // With the error code, exists() reports a failed check as false instead of throwing, and
        // the picture is skipped.
        if (!std::filesystem::exists(folder / name, ec))
            continue; // optional: the design picture stands in
        auto smaller = readSplashFile(folder / name);
        if (!smaller) {
            Log::w("Main :: the splash picture " + (folder / name).string() +
                       " cannot be read: " + smaller.error(),
                   caller);
            continue;
        }
        // Both sides must reach: a 1920 by 1080 picture is passed over on a 1920 by 1200 device,
        // where it would have to be enlarged.
        if (smaller.value().size.width >= device.width && smaller.value().size.height >= device.height)
            return std::move(smaller).value();
    }
    const std::filesystem::path path = folder / Main::SPLASH_FILE;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::w("Main :: no splash picture at " + path.string() + "; the launch shows none", caller);
        return std::nullopt;
    }
    // The design picture is taken whatever its size; on a larger device coverPlacement() enlarges
    // it.
    auto design = readSplashFile(path);
    if (!design) {
        Log::w("Main :: the splash picture " + path.string() + " cannot be read: " + design.error(), caller);
        return std::nullopt;
    }
    return std::move(design).value();
}

} // namespace

Main::Main(std::shared_ptr<platform::display::RuntimeStage> stage) : _stage(std::move(stage))
{
    _instance = this;
    CmdRegisterFonts::setSplashSource({&Main::getSplash, &Main::removeSplash});
    // Settles PLATFORM_WEB before addedToStage(), because the device rectangle, the identity and
    // the profile all depend on it.
    recogniseBuild();
    ProcessTime::start("PRELOADER");
}

Main::~Main()
{
    // If a newer Main has taken over _instance, the hooks now serve that one and must stay.
    if (_instance != this)
        return;
    _instance = nullptr;
    CmdRegisterFonts::setSplashSource({});
}

void Main::addedToStage()
{
    // A second arrival does nothing. Without a stage the flag stays false.
    if (_onStage || !_stage)
        return;
    _onStage = true;

    platform::display::FontRegistry::instance().registerEmbeddedFonts();
    setUpStage();
    showSplash();
    // No log sink is registered here: the shipped game logs nowhere.
    fillConsts(platform::device::Device::launchParameters());
    // Has to come last: it can run straight through to startVantel(), which reads the device
    // rectangle and the constants set above.
    initSystem();
}

void Main::setUpStage()
{
    // Top-left alignment and no content scaling are how this runtime's stage always behaves;
    // the desktop window is the device's whole screen, so full screen changes nothing.
    _stage->setFrameRate(ConfigApplication::FPS);
}

void Main::showSplash()
{
    _deviceRect = deviceRectangle(*_stage, ConfigApplication::PLATFORM_WEB, SystemProperties::dpi());
    // Set before a file is looked for, so that without a usable picture drawSplash() still returns
    // a transparent bitmap of the right size, not null.
    _splashContainer = true;
    std::optional<SplashFile> file = chooseSplashFile(_deviceRect, this);
    if (!file)
        return;
    _splashFile = file->bytes;
    _splashBitmap = coverPlacement(file->size.width, file->size.height, _deviceRect);
    // The pixels are needed only when the first step draws the splash: decode them meanwhile.
    platform::loading::DecodeAhead::png(_splashFile, kMaxSplashSide);
}

// Decodes on first use and keeps the result. A failure also drops the file and the placement, so
// later calls return null without another attempt. The pointer belongs to _splashPicture and is
// good only until that is reset.
const platform::display::BitmapData* Main::splashPicture()
{
    if (!_splashPicture && _splashFile) {
        auto image = platform::loading::DecodeAhead::decodePng(*_splashFile, kMaxSplashSide);
        if (!image) {
            Log::w("Main :: the splash picture cannot be read: " + image.error(), this);
            _splashFile.reset();
            _splashBitmap.reset();
            return nullptr;
        }
        auto bitmap = std::make_shared<platform::display::BitmapData>();
        bitmap->width = image.value().width;
        bitmap->height = image.value().height;
        bitmap->rgba = std::move(image.value().rgba);
        _splashPicture = std::move(bitmap);
    }
    return _splashPicture.get();
}

platform::display::Rectangle Main::deviceRectangle(const platform::display::RuntimeStage& stage, bool web,
                                                   double dpi)
{
    if (web || dpi >= HIGH_DENSITY_DPI)
        return {0, 0, stage.stageWidth(), stage.stageHeight()};
    return {0, 0, stage.fullScreenWidth(), stage.fullScreenHeight()};
}

// Scales the picture to cover the rectangle and centres it, so one side may overhang. A 1000 by
// 500 picture on 800 by 600 first gets scale 0.8, which is only 400 high; the height then decides,
// 600 / 500 = 1.2, and the 1200 wide result sits at x = -200, y = 0.
Main::Placement Main::coverPlacement(double pictureWidth, double pictureHeight,
                                     const platform::display::Rectangle& rect)
{
    Placement placement;
    // An empty picture keeps the default placement and avoids a division by zero.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return placement;
    placement.scale = rect.width / pictureWidth;
    if (pictureHeight * placement.scale < rect.height)
        placement.scale = rect.height / pictureHeight;
    placement.x = (rect.width - pictureWidth * placement.scale) / 2;
    placement.y = (rect.height - pictureHeight * placement.scale) / 2;
    return placement;
}

// Limits the width and shrinks the height by the same ratio: a device twice as wide as
// SPLASH_MAX_WIDTH gives half of each side and a scale of 0.5. Fractions of a pixel are dropped,
// so a side can come out as zero.
Main::SplashSize Main::splashSize(const platform::display::Rectangle& device)
{
    SplashSize size;
    double width = device.width;
    double height = device.height;
    if (width > SPLASH_MAX_WIDTH) {
        const double ratio = width / SPLASH_MAX_WIDTH;
        width /= ratio;
        height /= ratio;
        size.scale = 1 / ratio;
    }
    size.width = static_cast<int>(std::floor(width));
    size.height = static_cast<int>(std::floor(height));
    return size;
}

CmdRegisterFonts::SplashBitmap Main::getSplash()
{
    return _instance ? _instance->drawSplash() : nullptr;
}

CmdRegisterFonts::SplashBitmap Main::drawSplash()
{
    if (!_splashContainer)
        return nullptr;
    const SplashSize size = splashSize(_deviceRect);
    // Past this check both sides are at least one, which the reads of columns[0] and rows[0] below
    // rely on.
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    // Fetched before _splashBitmap is tested, because a failed decode clears the placement.
    const platform::display::BitmapData* picture = splashPicture();
    auto out = std::make_shared<platform::display::BitmapData>();
    out->width = size.width;
    out->height = size.height;
    if (!picture || !_splashBitmap) {
        out->rgba.assign(static_cast<std::size_t>(size.width) * size.height * 4, 0);
        return out;
    }

    // Each output pixel's centre, back through the draw scale and the bitmap's placement, into
    // the picture; sampled bilinearly, as the bitmap smooths, with weights in 256ths.
    const Placement& at = *_splashBitmap;
    constexpr int kOne = 256;
    // Where one output column or row reads the picture: two neighbouring indices, and the share of
    // the second.
    struct Tap {
        int lo;
        int hi;
        int weight; // of hi
        bool inside;
    };
    auto taps = [&](int count, double offset, int side) {
        std::vector<Tap> list(count);
        for (int i = 0; i < count; ++i) {
            // At draw scale 0.5, with offset 0 and placement scale 1, output pixel 0 has its
            // centre at 1.0 in the container, so p is 0.5: picture pixels 0 and 1, with a weight
            // of 128 each.
            const double container = (i + 0.5) / size.scale;
            const double p = (container - offset) / at.scale - 0.5;
            Tap& tap = list[i];
            // Indices stand for pixel centres, so the picture reaches half a pixel beyond the
            // first and last ones. In that margin the clamps below repeat the edge pixel.
            tap.inside = p >= -0.5 && p <= side - 0.5;
            const double floor = std::floor(p);
            // Rounding can give the full 256, as for a fraction of 0.999; the pixel then comes
            // wholly from hi.
            tap.weight = static_cast<int>(std::lround((p - floor) * kOne));
            tap.lo = std::clamp(static_cast<int>(floor), 0, side - 1);
            tap.hi = std::clamp(static_cast<int>(floor) + 1, 0, side - 1);
        }
        return list;
    };
    // Pixel for pixel, as when the picture has the device's own size.
    auto straight = [](const std::vector<Tap>& list) {
        // The indices must rise by exactly one with no weight on the neighbour, so that a row can
        // be copied as one block. A weight of 256 also means a whole pixel but fails this test and
        // is blended.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i].inside || list[i].weight != 0 || list[i].lo != list[0].lo + static_cast<int>(i))
                return false;
        return true;
    };
    const std::vector<Tap> columns = taps(size.width, at.x, picture->width);
    const std::vector<Tap> rows = taps(size.height, at.y, picture->height);
    const bool pixelForPixel = straight(columns) && straight(rows);
    // The picture is the drawing itself: its pixels are handed over, not copied. A later draw
    // decodes the file again.
    if (pixelForPixel && picture->width == size.width && picture->height == size.height &&
        columns[0].lo == 0 && rows[0].lo == 0) {
        out->rgba = std::move(_splashPicture->rgba);
        // A kept bitmap would still have its width and height but no pixels, and splashPicture()
        // would return it as ready.
        _splashPicture.reset();
        return out;
    }
    // Zeroed first, since the blending loops only step over pixels outside the picture and leave
    // them transparent.
    out->rgba.assign(static_cast<std::size_t>(size.width) * size.height * 4, 0);
    const std::uint8_t* src = picture->rgba.data();
    const std::size_t stride = static_cast<std::size_t>(picture->width) * 4;
    const std::size_t outStride = static_cast<std::size_t>(size.width) * 4;
    std::uint8_t* dst = out->rgba.data();
    if (pixelForPixel) {
        for (const Tap& row : rows) {
            // Copies a crop: a 1200 wide picture centred on 800 columns at scale 1 starts at
            // column 200, which is 800 bytes into its row. Every tap was found inside, so the
            // block stays within the row.
            std::memcpy(dst, src + row.lo * stride + static_cast<std::size_t>(columns[0].lo) * 4, outStride);
            dst += outStride;
        }
        return out;
    }
    for (const Tap& row : rows) {
        if (!row.inside) {
            dst += outStride;
            continue;
        }
        const std::uint8_t* top = src + row.lo * stride;
        const std::uint8_t* bottom = src + row.hi * stride;
        const int down = row.weight;
        for (const Tap& column : columns) {
            if (column.inside) {
                const std::uint8_t* a = top + static_cast<std::size_t>(column.lo) * 4;
                const std::uint8_t* b = top + static_cast<std::size_t>(column.hi) * 4;
                const std::uint8_t* c = bottom + static_cast<std::size_t>(column.lo) * 4;
                const std::uint8_t* d = bottom + static_cast<std::size_t>(column.hi) * 4;
                const int right = column.weight;
                for (int k = 0; k < 4; ++k) {
                    // Each pass multiplies by 256, so the sum is 65536 times the value; half of
                    // that is added to round before the shift. Values 100 and 200 with right = 128
                    // give 38400, and if the lower row is alike the result is 150. The largest
                    // sum, 255 * 65536 + 32768, fits an int and yields 255. Alpha is blended like
                    // the colours.
                    const int upper = a[k] * (kOne - right) + b[k] * right;
                    const int lower = c[k] * (kOne - right) + d[k] * right;
                    dst[k] = static_cast<std::uint8_t>(
                        (upper * (kOne - down) + lower * down + kOne * kOne / 2) >> 16);
                }
            }
            // Outside the column test, so that skipped pixels advance the output too.
            dst += 4;
        }
    }
    return out;
}

void Main::removeSplash()
{
    if (!_instance)
        return;
    _instance->_splashBitmap.reset();
    _instance->_splashFile.reset();
    _instance->_splashPicture.reset();
    // With the flag cleared, a later getSplash() returns null instead of a transparent bitmap.
    _instance->_splashContainer = false;
}

void Main::recogniseBuild()
{
    auto application = platform::device::Device::nativeApplication();
    // The request to stay awake doubles as the test: no native application, or one that turns the
    // request down, counts as the web build. The flag is only ever raised here, not lowered.
    if (!application ||
        !application->setSystemIdleMode(platform::device::NativeApplication::IdleMode::KeepAwake))
        ConfigApplication::PLATFORM_WEB = true;
}

void Main::fillConsts(const platform::Value& launchParameters)
{
    Consts::DEBUG = false;
    Consts::INSIGHT_SENDING_DELAY = ConfigInsight::DELAY();
    Consts::INSIGHT_SERVICE_URL = ConfigInsight::URL();
    // Applied after the defaults, which would otherwise overwrite what the launch parameters set.
    if (launchParameters.isObject())
        Consts::applyLaunchParameters(launchParameters);
    Log::i("[Main] :: APP_ID = " + std::to_string(Consts::APP_ID));
    // The network id is an identity: say only whether it is known.
    Log::i(std::string("[Main] :: USER_NID = ") + (Consts::USER_NID.empty() ? "" : "(set)"));
}

void Main::initSystem()
{
    Log::i("_initSystem", this);
    if (SystemProperties::isMobileDevice()) {
        // On a phone the callback runs before initialize returns.
        SystemProperties::initialize(_stage.get(), [this] { onSystemInitialized(); });
    } else {
        // Without a callback here, the start follows directly once initialize returns.
        SystemProperties::initialize(_stage.get());
        startVantel();
    }
}

void Main::onSystemInitialized()
{
    log("Main :: _onSytemInitializedH");
    Log::i("_onSytemInitializedH", this);
    startVantel();
}

void Main::chooseCloudIdentity()
{
    // On the web and the desktop the configuration only fills what the launch parameters left
    // open; elsewhere it replaces all three values and ENVIRONMENT is left as it was.
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice()) {
        if (Consts::APP_ID == -1)
            Consts::APP_ID = platform::Value(ConfigCloud::APPID()).toInt();
        // Tested after the fallback above, so a configured id selects the environment just as a
        // launched one does: 184 gives PROD, 183 PREPROD and, say, 185 DEV.
        if (Consts::APP_ID == 184)
            ConfigApplication::ENVIRONMENT = EnvironmentTypes::PROD;
        else if (Consts::APP_ID == 183)
            ConfigApplication::ENVIRONMENT = EnvironmentTypes::PREPROD;
        else
            ConfigApplication::ENVIRONMENT = EnvironmentTypes::DEV;
        if (Consts::CLOUD_SERVICE_NAME.empty())
            Consts::CLOUD_SERVICE_NAME = ConfigCloud::NAME();
        if (Consts::USER_NID.empty())
            Consts::USER_NID = SystemProperties::deviceID();
    } else {
        Consts::APP_ID = platform::Value(ConfigCloud::APPID()).toInt();
        Consts::CLOUD_SERVICE_NAME = ConfigCloud::NAME();
        Consts::USER_NID = SystemProperties::deviceID();
    }
    Log::i("[Main] :: ENVIRONMENT = " + ConfigApplication::ENVIRONMENT);
}

// The extended profile needs both a wide stage and a low screen: 1920 with a full-screen height of
// 1080 gets it, while 1920 with 1280 stays constrained.
std::string Main::chooseProfile(bool web, double stageWidth, double fullScreenHeight)
{
    if (web)
        return "baseline";
    if (stageWidth >= 1920 && fullScreenHeight < 1280)
        return "baselineExtended";
    return "baselineConstrained";
}

void Main::startVantel()
{
    // Keeps a repeated call from creating a second layer.
    if (_vantel)
        return;
    Log::i("_initVantel", this);
    // The identity and the local storage are set up before the first insight is tracked.
    chooseCloudIdentity();
    LocalStorage::getInstance().initialize(ConfigApplication::COOKIE_NAME);
    TrackerManager::debug = Consts::DEBUG;
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::LOADING_START);

    const std::string profile =
        chooseProfile(ConfigApplication::PLATFORM_WEB, _stage->stageWidth(), _stage->fullScreenHeight());
    auto config = std::make_shared<VantelConfig>(platform::display::GpuLayer::rootClassOf<BrambleSprint>(),
                                                 _stage, _deviceRect, profile);
    _vantel = CustomVantel::create(std::move(config));
}

} // namespace bramble
