/*
 * Exercises the entry object from recognising the build to drawing the splash and creating the
 * root. The first tests call its static steps directly and read the configuration they leave
 * behind, and the geometry tests check plain calculations. The launch tests build an entry object
 * over scratch folders, add it to a stage and, where the root is needed, step the runtime. Splash
 * pictures are generated as small PNG files, so the colour expected at a pixel can be worked out
 * from the scaling. Much of the state is static, so it is reset between launches.
 */
#include "Main.hpp"

#include "BrambleSprint.hpp"
#include "BrambleSprintContext.hpp"
#include "controllers/commands/startUp/CmdRegisterFonts.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/PngEncoder.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Texture.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "vantel/CustomVantel.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/mediators/StageMediator.hpp"

#include "game/config/ConfigFixture.hpp"
#include "support/TestPaths.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"

#include <zlib.h>

#include <array>
#include <cmath>
#include <fstream>

using bramble::ConfigApplication;
using bramble::Consts;
using bramble::Main;
using platform::Bytes;
using platform::Value;
using testing_support::DeviceCase;

class MainTest : public testing_support::ConfigFixture {
protected:
    // The web build as the hosting page starts it.
    void startWeb(const Value& parameters)
    {
        // The build step in start() takes no arguments, so the device has to be marked as a web
        // build before it runs.
        platform::device::Device::setWebBuild(parameters);
        start(parameters);
    }
    // Runs the static configuration steps without an entry object, so no stage or splash file is
    // involved.
    void start(const Value& parameters)
    {
        Main::recogniseBuild();
        Main::fillConsts(parameters);
        Main::chooseCloudIdentity();
    }
};

TEST_F(MainTest, WebBuildChoosesTheEnvironmentFromTheApplicationId)
{
    struct Row {
        Value parameters;
        int appId;
        const char* environment;
    };
    // A missing id falls back to 184, while text that is not a number gives 0 and not that
    // fallback. Both 0 and 156 land in development.
    const Row rows[] = {
        {Value::object(), 184, "prod"},
        {Value::object({{"appId", "183"}}), 183, "preprod"},
        {Value::object({{"appId", "abc"}}), 0, "development"},
        {Value::object({{"appId", "156"}}), 156, "development"},
    };
    for (const auto& row : rows) {
        // The results are static, so without this a row could pass or fail on what the previous
        // one left.
        resetAll();
        startWeb(row.parameters);
        EXPECT_TRUE(ConfigApplication::PLATFORM_WEB);
        EXPECT_EQ(Consts::APP_ID, row.appId) << platform::toJson(row.parameters);
        EXPECT_EQ(ConfigApplication::ENVIRONMENT, row.environment) << platform::toJson(row.parameters);
    }
}

TEST_F(MainTest, EmptyServiceNameTakesTheConfiguredOne)
{
    // A service name that is present but empty counts as not given, whereas an empty game path
    // simply gives an empty base URL.
    startWeb(Value::object({{"cloudServiceName", ""}, {"gamePath", ""}}));
    EXPECT_EQ(Consts::CLOUD_SERVICE_NAME, "CloudService");
    EXPECT_EQ(Consts::BASE_URL, "");
}

TEST_F(MainTest, DesktopRunsInProductionWithTheWebApplicationId)
{
    start(Value::object());
    EXPECT_FALSE(ConfigApplication::PLATFORM_WEB);
    EXPECT_EQ(Consts::APP_ID, 184);
    EXPECT_EQ(ConfigApplication::ENVIRONMENT, "prod");
    EXPECT_EQ(Consts::INSIGHT_SENDING_DELAY, 3);
}

TEST_F(MainTest, MobileStaysInProductionWhateverThePageSays)
{
    // On the web the same 183 would select preprod; on the phone neither the id nor the
    // environment follows it.
    useDevice(DeviceCase::IPhone);
    start(Value::object({{"appId", "183"}}));
    EXPECT_EQ(ConfigApplication::ENVIRONMENT, "prod");
    EXPECT_EQ(Consts::APP_ID, 180);
}

namespace {

using platform::display::Rectangle;
using platform::display::RuntimeStage;

// Appends the most significant byte first, as PNG requires whatever the host's byte order: 40
// becomes 00 00 00 28.
void putBe32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

// Appends one PNG chunk: length, four-letter type, data, checksum. An empty chunk such as IEND
// therefore takes 12 bytes.
void chunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts the data alone, while the checksum below covers the type and the data.
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBe32(out, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// An RGBA picture whose left half is red and right half blue.
std::string twoColourPng(int width, int height)
{
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // Each PNG row starts with a filter byte; zero means the pixels follow unfiltered. A 40 by
        // 20 picture thus gives 20 * (1 + 160) = 3220 bytes to compress.
        rows += '\0';
        for (int x = 0; x < width; ++x)
            rows += x < width / 2 ? std::string("\xFF\x00\x00\xFF", 4) : std::string("\x00\x00\xFF\xFF", 4);
    }
    // compressBound gives the worst case. compress then overwrites size with the length really
    // used, and the buffer is cut to it so that no padding enters the chunk.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(size);
    std::string header;
    putBe32(header, static_cast<std::uint32_t>(width));
    putBe32(header, static_cast<std::uint32_t>(height));
    // Eight bits per channel, colour type 6 (RGBA), then zeros for compression, filter method and
    // no interlacing. The explicit length keeps the zero bytes, at which a plain literal would
    // end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

} // namespace

TEST(MainSplash, ReducedToAtMost2048PixelsWideWithFractionsDropped)
{
    struct Row {
        Rectangle device;
        int width;
        int height;
        double scale;
    };
    // The width decides the scale: 2048 / 2560 = 0.8, and 1600 * 0.8 = 1280. Narrower devices keep
    // a scale of 1 and are not enlarged.
    const Row rows[] = {
        {{0, 0, 2560, 1600}, 2048, 1280, 0.8},
        {{0, 0, 2048, 1536}, 2048, 1536, 1},
        {{0, 0, 2560, 1601}, 2048, 1280, 0.8}, // 1280.8
        {{0, 0, 960, 640}, 960, 640, 1},
    };
    for (const Row& row : rows) {
        const auto size = Main::splashSize(row.device);
        EXPECT_EQ(size.width, row.width) << row.device.width << "x" << row.device.height;
        EXPECT_EQ(size.height, row.height) << row.device.width << "x" << row.device.height;
        EXPECT_DOUBLE_EQ(size.scale, row.scale);
    }
}

TEST(MainSplash, CoversTheRectangleCuttingOneDirectionEqually)
{
    struct Row {
        double pictureWidth, pictureHeight;
        Rectangle rect;
    };
    // The larger of the two ratios has to win. For 100 by 400 over 2560 by 1600 they are 25.6 and
    // 4, so the picture becomes 2560 by 10240 and 4320 pixels are lost at both top and bottom.
    const Row rows[] = {
        {1920, 1280, {0, 0, 1024, 768}}, // too wide: cut left and right
        {1920, 1280, {0, 0, 1136, 640}}, // too tall: cut top and bottom
        {1920, 1280, {0, 0, 960, 640}},  // same shape: nothing cut
        {100, 400, {0, 0, 2560, 1600}},  // small and tall
    };
    for (const Row& row : rows) {
        const auto at = Main::coverPlacement(row.pictureWidth, row.pictureHeight, row.rect);
        const double width = row.pictureWidth * at.scale;
        const double height = row.pictureHeight * at.scale;
        // An offset is zero or negative, since the picture starts at or before the edge; a
        // positive one would leave a bare strip. The tolerance absorbs rounding.
        EXPECT_LE(at.x, 1e-9);
        EXPECT_LE(at.y, 1e-9);
        EXPECT_NEAR(at.x, (row.rect.width - width) / 2, 1e-9);
        EXPECT_NEAR(at.y, (row.rect.height - height) / 2, 1e-9);
        // Covered, and overflowing in one direction only.
        EXPECT_GE(width + 1e-9, row.rect.width);
        EXPECT_GE(height + 1e-9, row.rect.height);
        EXPECT_TRUE(std::abs(width - row.rect.width) < 1e-9 || std::abs(height - row.rect.height) < 1e-9);
    }
    // The ratios are 1024 / 1920 = 0.533 and 768 / 1280 = 0.6. At 0.6 the picture is 1152 wide, so
    // x is (1024 - 1152) / 2 = -64.
    const auto tall = Main::coverPlacement(1920, 1280, {0, 0, 1024, 768});
    EXPECT_DOUBLE_EQ(tall.scale, 0.6);
    EXPECT_DOUBLE_EQ(tall.x, -64);
}

TEST(MainSplash, DeviceRectangleAndGpuProfile)
{
    // The two sizes differ in both directions, so each result shows which one was used: the second
    // pair for 264 dpi off the web, the first pair for the web or for 400 dpi.
    const RuntimeStage stage(1024, 700, 2048, 1536);
    EXPECT_EQ(Main::deviceRectangle(stage, false, 264).width, 2048);
    EXPECT_EQ(Main::deviceRectangle(stage, false, 264).height, 1536);
    for (auto [web, dpi] : {std::pair{true, 96.0}, std::pair{false, 400.0}}) {
        const Rectangle rect = Main::deviceRectangle(stage, web, dpi);
        EXPECT_EQ(rect.width, 1024);
        EXPECT_EQ(rect.height, 700);
    }

    // The web flag wins over the size. The extended profile is not a matter of being large enough:
    // 2048 by 1536 exceeds 1920 by 1024 both ways and still gets the constrained one.
    EXPECT_EQ(Main::chooseProfile(true, 2048, 1024), "baseline");
    EXPECT_EQ(Main::chooseProfile(false, 1920, 1024), "baselineExtended");
    EXPECT_EQ(Main::chooseProfile(false, 2048, 1536), "baselineConstrained");
    EXPECT_EQ(Main::chooseProfile(false, 1919, 1024), "baselineConstrained");
}

// The entry object over a scratch application folder that holds a two-colour splash picture.
class MainLaunch : public testing_support::ConfigFixture {
protected:
    // Ties the installed clock to the fixture's lifetime, so the pointer is withdrawn even when a
    // test stops early.
    struct ClockInstaller {
        explicit ClockInstaller(platform::Clock* clock) { platform::installClock(clock); }
        ~ClockInstaller() { platform::installClock(nullptr); }
    };

    void SetUp() override
    {
        ConfigFixture::SetUp();
        resetLaunch();
        _oldApp = platform::storage::Folders::appDir();
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(_app.path());
        platform::storage::Folders::setStorageDir(_storage.path());
    }
    void TearDown() override
    {
        // The entry object goes first, while the folders and static state it was launched with are
        // still in place.
        entry.reset();
        resetLaunch();
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        // The launch read the settings and defined screens over the scratch folders.
        platform::storage::Settings::reload();
        bramble::ViewClass::resetDefinitions();
        ConfigFixture::TearDown();
    }
    // Also called between two launches in one test, after the old entry object is released.
    // Loggers have to be added again afterwards.
    static void resetLaunch()
    {
        bramble::test::resetStartUpWorld();
        bramble::ScaleFactor::reset();
        bramble::StageMediator::reset();
        bramble::LocalStorage::resetForTest();
        bramble::BrambleSprint::setContextObserver(nullptr);
    }

    // Must come before launch(). The temporary stream closes at the end of the statement, so the
    // file is complete by then; binary mode keeps the line-ending bytes in the PNG signature
    // intact.
    void writeSplash(int width, int height)
    {
        std::ofstream(_app.path() / Main::SPLASH_FILE, std::ios::binary) << twoColourPng(width, height);
    }
    void writeFile(const char* name, const std::string& bytes)
    {
        std::ofstream(_app.path() / name, std::ios::binary) << bytes;
    }
    void writeFile(const char* name, const Bytes& bytes)
    {
        writeFile(name, std::string(bytes.begin(), bytes.end()));
    }
    void launch(double width, double height)
    {
        // Assignment builds the new object before destroying the old one. A test that launches
        // twice therefore resets entry first, so that two never exist together.
        entry = std::make_unique<Main>(std::make_shared<RuntimeStage>(width, height, width, height));
        entry->addedToStage();
    }
    // Reads one pixel as red, green, blue, alpha from rows stored top to bottom without padding.
    // On a 960-wide bitmap (480, 320) starts at byte (320 * 960 + 480) * 4 = 1230720. Coordinates
    // are not checked against the size.
    static std::array<int, 4> pixel(const bramble::GetVantelAssets::Bitmap& bitmap, int x, int y)
    {
        const std::size_t at = (static_cast<std::size_t>(y) * bitmap->width + x) * 4;
        return {bitmap->rgba[at], bitmap->rgba[at + 1], bitmap->rgba[at + 2], bitmap->rgba[at + 3]};
    }

    // Declaration order matters: the clock exists before it is installed and is installed before
    // the runtime is built. Destruction runs the other way, so the runtime goes while its clock is
    // still there.
    platform::ManualClock clock;
    ClockInstaller installed{&clock};
    platform::Runtime runtime;
    testing_support::TempDir _app;
    testing_support::TempDir _storage;
    std::filesystem::path _oldApp;
    std::filesystem::path _oldStorage;
    std::unique_ptr<Main> entry;
};

TEST_F(MainLaunch, SplashIsThePictureCoveringTheDeviceUntilRemoved)
{
    EXPECT_EQ(Main::getSplash(), nullptr) << "no entry object yet";
    Main::removeSplash(); // nothing to remove: no harm
    writeSplash(40, 20);
    launch(960, 640);

    // Scaled by the height (32), 160 pixels cut at each side; the colours meet in the middle.
    auto splash = Main::getSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->width, 960);
    EXPECT_EQ(splash->height, 640);
    EXPECT_EQ(pixel(splash, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    // The centres of the two middle picture columns fall at x = 464 and x = 496. This probe and
    // the next lie just outside that span, where smoothing has nothing to mix; 480 lies halfway
    // between.
    EXPECT_EQ(pixel(splash, 460, 320), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(splash, 500, 320), (std::array<int, 4>{0, 0, 255, 255}));
    // Smoothed: the seam is a blend of the two.
    const auto seam = pixel(splash, 480, 320);
    EXPECT_TRUE(seam[0] > 100 && seam[0] < 155 && seam[2] > 100 && seam[2] < 155)
        << seam[0] << "," << seam[2];
    EXPECT_EQ(pixel(splash, 959, 639), (std::array<int, 4>{0, 0, 255, 255}));

    Main::removeSplash();
    EXPECT_EQ(Main::getSplash(), nullptr);
    Main::removeSplash();
    EXPECT_EQ(Main::getSplash(), nullptr);
}

TEST_F(MainLaunch, AWideDeviceGetsAReducedSplash)
{
    writeSplash(40, 20);
    launch(2560, 1600);
    auto splash = Main::getSplash();
    ASSERT_NE(splash, nullptr);
    // The bitmap has the reduced size and not the device's. At 2048 by 1280 the picture is scaled
    // by 64 to a width of 2560, and 256 pixels go at each side.
    EXPECT_EQ(splash->width, 2048);
    EXPECT_EQ(splash->height, 1280);
    EXPECT_EQ(pixel(splash, 10, 640), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(splash, 2040, 640), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(MainLaunch, AMissingOrBrokenPictureIsAWarningAndNoSplash)
{
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);
    launch(960, 640);
    // The warning is already there after the launch alone, before anyone asks for the splash.
    EXPECT_EQ(logger->count("w:Main :: no splash picture"), 1u);
    auto blank = Main::getSplash();
    ASSERT_NE(blank, nullptr) << "the container is there, only empty";
    EXPECT_EQ(pixel(blank, 480, 320), (std::array<int, 4>{0, 0, 0, 0}));
    ASSERT_NE(entry->vantel(), nullptr) << "the launch goes on";

    entry.reset();
    resetLaunch();
    bramble::Log::addLogger(logger);
    std::ofstream(_app.path() / Main::SPLASH_FILE, std::ios::binary) << "\x89PNG not really";
    launch(960, 640);
    // The same logger serves all three launches and is not cleared, so its counts add up; the
    // different message texts keep the cases apart.
    EXPECT_EQ(logger->count("w:Main :: the splash picture"), 1u);
    EXPECT_NE(entry->vantel(), nullptr);

    // A sound header over damaged pixels shows only when they are decoded, for the first draw.
    entry.reset();
    resetLaunch();
    bramble::Log::addLogger(logger);
    std::string damaged = twoColourPng(40, 20);
    // The last 12 bytes are the IEND chunk and the 4 before them the checksum of IDAT, so this
    // changes a byte near the end of the compressed data. The exclusive-or with a nonzero value is
    // certain to alter it.
    damaged[damaged.size() - 20] ^= 0x5A;
    writeFile(Main::SPLASH_FILE, damaged);
    launch(960, 640);
    // Asking for the splash has to precede the count below, because it is the drawing that decodes
    // the pixels and logs the warning.
    blank = Main::getSplash();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(pixel(blank, 0, 0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(logger->count("w:Main :: the splash picture cannot be read: PNG: "), 1u);
    EXPECT_NE(entry->vantel(), nullptr);
}

TEST_F(MainLaunch, TheSmallestPictureThatCoversTheDeviceIsDrawnPixelForPixel)
{
    writeSplash(40, 20);
    Bytes small(static_cast<std::size_t>(480) * 320 * 4);
    // The pattern repeats every 251 bytes, which fits neither a 4-byte pixel nor a 1920-byte row,
    // so a picture shifted by a pixel or a row would not compare equal. Alpha varies too, so
    // blending would show as well.
    for (std::size_t i = 0; i < small.size(); ++i)
        small[i] = static_cast<std::uint8_t>(i * 7 % 251);
    writeFile(Main::SPLASH_SMALLER_FILES[0], platform::display::PngEncoder::encode(480, 320, small, 6));
    writeFile(Main::SPLASH_SMALLER_FILES[1], "not a picture");
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);

    // The small copy covers a small device exactly: drawn as it is.
    launch(480, 320);
    auto splash = Main::getSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->rgba, small);
    EXPECT_EQ(logger->count("w:"), 0u) << "the broken copy was not needed";
    // The decoded pixels went to that drawing; the next one is whole all the same, and taking
    // the pixels of one leaves the next alone.
    splash->rgba.clear();
    auto again = Main::getSplash();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, splash);
    EXPECT_EQ(again->rgba, small);
    EXPECT_EQ(Main::getSplash()->rgba, small);

    // A larger device passes over the small copy and the broken one (with a warning) to the
    // design picture.
    entry.reset();
    resetLaunch();
    bramble::Log::addLogger(logger);
    launch(960, 640);
    EXPECT_EQ(logger->count("w:Main :: the splash picture"), 1u);
    // The design picture is the last resort whatever its real size; here it is 40 by 20, smaller
    // than the copy passed over.
    splash = Main::getSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(pixel(splash, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(splash, 959, 639), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(MainLaunch, TheRootStoresTheFactorsBeforeItsContextShowsTheSplash)
{
    auto tracker = std::make_shared<bramble::test::RecordingTracker>();
    // Installed before the launch, because the first id checked at the end is sent early.
    testing_support::RecordingTracker::install(tracker);
    writeSplash(40, 20);
    launch(1024, 768);
    ASSERT_NE(entry->vantel(), nullptr);
    EXPECT_EQ(entry->vantel()->profile(), "baselineConstrained");
    EXPECT_EQ(entry->vantel()->viewPort().width, 1024);
    EXPECT_EQ(entry->vantel()->root(), nullptr) << "the root comes with the drawing context";

    // What the context sees when it is made: the factors already stored.
    int contexts = 0;
    double offsetYSeen = -1;
    // The root is created during the runtime step, so the observer has to be in place before it.
    bramble::BrambleSprint::setContextObserver([&](bramble::BrambleSprintContext&) {
        ++contexts;
        offsetYSeen = bramble::GetVantelAssets::offsetY();
    });
    runtime.step();
    auto root = std::dynamic_pointer_cast<bramble::BrambleSprint>(entry->vantel()->root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(contexts, 1);
    // The scale is 960 / 1024 = 0.9375, so a height of 640 covers 640 / 0.9375 = 682.6667 stage
    // units and 85.3333 are left over. The tolerance allows for the rounded literal.
    EXPECT_NEAR(offsetYSeen, 768 - 682.6667, 1e-3);
    EXPECT_EQ(bramble::GetVantelAssets::textureType(), "HD");
    EXPECT_DOUBLE_EQ(bramble::GetVantelAssets::scaleFactor(), 0.9375);
    EXPECT_DOUBLE_EQ(bramble::GetVantelAssets::textureFactor(), 2);
    EXPECT_NEAR(bramble::GetVantelAssets::offsetX(), 0, 1e-9);
    EXPECT_NE(bramble::GetVantelAssets::assetManager(), nullptr);
    EXPECT_EQ(ConfigApplication::STAGE_WIDTH, 1024);
    EXPECT_EQ(ConfigApplication::STAGE_HEIGHT_HALF, 384);

    // The first step took the splash through the hook and removed the native one.
    auto texture = bramble::GetVantelAssets::getTexture(bramble::CmdRegisterFonts::SPLASH_TEXTURE);
    ASSERT_NE(texture, nullptr);
    // The texture is as wide as the device, not the 40 pixels of the file, so it was made from the
    // drawn splash.
    EXPECT_EQ(texture->width(), 1024);
    EXPECT_EQ(Main::getSplash(), nullptr);
    EXPECT_NE(root->context(), nullptr);
    EXPECT_TRUE(root->context()->mediatorMap().hasMediatorForView(root.get()));

    EXPECT_EQ(tracker->ids().front(), 20015) << "loading started, before the chain";
}

TEST_F(MainLaunch, TheWebBuildHasNoFullScreenAndTheBaselineProfile)
{
    platform::device::Device::setWebBuild(Value::object({{"appId", "183"}, {"version", "7"}}));
    // Built by hand because launch() gives both sizes the same values; only different ones can
    // show that the web build keeps to 800 by 600.
    auto stage = std::make_shared<RuntimeStage>(800, 600, 1920, 1080);
    entry = std::make_unique<Main>(stage);
    // Checked before addedToStage, so the constructor alone has to recognise the build.
    EXPECT_TRUE(ConfigApplication::PLATFORM_WEB);
    entry->addedToStage();
    EXPECT_EQ(entry->deviceRect().width, 800);
    EXPECT_EQ(entry->deviceRect().height, 600);
    ASSERT_NE(entry->vantel(), nullptr);
    EXPECT_EQ(entry->vantel()->profile(), "baseline");
    EXPECT_EQ(ConfigApplication::ENVIRONMENT, "preprod");
    EXPECT_EQ(Consts::MP3_VERSION, "7");
    EXPECT_EQ(bramble::LocalStorage::getInstance().name(), ConfigApplication::COOKIE_NAME);
}
