#include "Setup.hpp"

#include "support/ScopedVariables.hpp"
#include "support/TestPaths.hpp"

#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace service_tests {

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TEST(Setup, TheInstalledConfigurationIsAnAnswerTheGameReads)
{
    auto config = cloudsvc::loadConfig(fs::path(BRAMBLE_SERVICE_DIR) / "config.json");
    ASSERT_TRUE(config) << config.error();
    const platform::Value answer = platform::parseJson(config.value()).value();
    EXPECT_FALSE(answer["FBCredits"].empty());
    for (const platform::Value& pack : answer["FBCredits"].items())
        for (const char* key : {"id", "skin_id", "credits", "type", "price", "currency", "active"})
            EXPECT_TRUE(pack.has(key)) << key;
    const platform::Value marketing = platform::parseJson(answer["marketing"].asString()).value();
    EXPECT_EQ(marketing.size(), 10u);
    EXPECT_TRUE(platform::parseJson(answer["iaps"].asString()).value().isArray());
}

TEST(Setup, ABrokenConfigurationIsRefusedWithItsReason)
{
    testing_support::TempDir dir;
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"{not json", "is not JSON"},
        {"[1]", "does not hold an object"},
        {R"({"FBCredits":{}})", "\"FBCredits\" is not a list"},
        {R"({"FBCredits":[],"iaps":"[","marketing":"[]"})", "\"iaps\" is not a JSON text"},
        {R"({"FBCredits":[],"iaps":"[]","marketing":"[]","minVersion":"1","version":2,"xml":""})",
         "\"version\" is not a text"},
    };
    for (const Case& c : cases) {
        write(dir.path() / "c.json", c.text);
        auto loaded = cloudsvc::loadConfig(dir.path() / "c.json");
        ASSERT_FALSE(loaded) << c.text;
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
    }
    EXPECT_FALSE(cloudsvc::loadConfig(dir.path() / "missing.json"));
}

TEST(Setup, TheSigningStringComesFromTheFileTheEnvironmentOrTheInstalledSettings)
{
    testing_support::TempDir dir;
    write(dir.path() / "settings.json", R"({"signing":"fromSettings"})");
    write(dir.path() / "signing.txt", "fromFile\n");
    cloudsvc::Options options;
    {
        testing_support::ScopedVariables env;
        env.set("BRAMBLE_CLOUD_SIGNING", "");
        EXPECT_EQ(cloudsvc::resolveSigning(options, dir.path()).value(), "fromSettings");
    }
    {
        testing_support::ScopedVariables env;
        env.set("BRAMBLE_CLOUD_SIGNING", "fromEnvironment");
        EXPECT_EQ(cloudsvc::resolveSigning(options, dir.path()).value(), "fromEnvironment");
        options.signingFile = dir.path() / "signing.txt";
        EXPECT_EQ(cloudsvc::resolveSigning(options, dir.path()).value(), "fromFile");
    }
    write(dir.path() / "signing.txt", "two words");
    auto refused = cloudsvc::resolveSigning(options, dir.path());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().find("two"), std::string::npos) << "the error never quotes it";

    // The installed settings hold the game's own value.
    testing_support::ScopedVariables env;
    env.set("BRAMBLE_CLOUD_SIGNING", "");
    auto installed = cloudsvc::resolveSigning(cloudsvc::Options{}, fs::path(BRAMBLE_SERVICE_DIR));
    ASSERT_TRUE(installed) << installed.error();
    auto game = platform::parseJson([] {
        std::ifstream in(testing_support::assetsDir() / "settings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(game);
    EXPECT_TRUE(installed.value() == game.value()["cloud.signing"].asString()) << "the game's own value";
    EXPECT_EQ(installed.value().size(), 256u);
}

TEST(Setup, TheTestStoreKeyComesFromTheFileTheEnvironmentOrTheInstalledSettings)
{
    testing_support::TempDir dir;
    write(dir.path() / "settings.json", R"({"signing":"s","testStoreKey":"fromSettings"})");
    write(dir.path() / "key.txt", "fromFile\n");
    cloudsvc::Options options;
    testing_support::ScopedVariables env;
    env.set("BRAMBLE_TEST_STORE_KEY", "");
    EXPECT_EQ(cloudsvc::resolveTestStoreKey(options, dir.path()).value(), "fromSettings");
    env.set("BRAMBLE_TEST_STORE_KEY", "fromEnvironment");
    EXPECT_EQ(cloudsvc::resolveTestStoreKey(options, dir.path()).value(), "fromEnvironment");
    options.testStoreKeyFile = dir.path() / "key.txt";
    EXPECT_EQ(cloudsvc::resolveTestStoreKey(options, dir.path()).value(), "fromFile");
    EXPECT_EQ(cloudsvc::parseOptions({"--port", "0", "--data", "d", "--test-store-key-file", "k"})
                  .value()
                  .testStoreKeyFile,
              fs::path("k"));

    // The installed settings hold the game's own value.
    env.set("BRAMBLE_TEST_STORE_KEY", "");
    auto installed = cloudsvc::resolveTestStoreKey(cloudsvc::Options{}, fs::path(BRAMBLE_SERVICE_DIR));
    ASSERT_TRUE(installed) << installed.error();
    EXPECT_TRUE(installed.value() == "20a40f0fbd3425a7bae204f7d34097c4b087c326a783c2d8d752d0c2c3967d07");
}

} // namespace service_tests
