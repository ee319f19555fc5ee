#include "platform/web/PageBridge.hpp"

#include "platform/device/Device.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::web {
namespace {

class PageBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PageBridge::reset();
        device::Device::reset();
    }
    void TearDown() override
    {
        PageBridge::reset();
        device::Device::reset();
    }
};

TEST_F(PageBridgeTest, OnlyTheWebBuildHasAPage)
{
    EXPECT_FALSE(PageBridge::available());
    Status offered = PageBridge::addCallback("ping", [](const std::vector<Value>&) { return Value("pong"); });
    EXPECT_FALSE(offered.ok());
    EXPECT_FALSE(PageBridge::hasCallback("ping"));
    EXPECT_FALSE(PageBridge::call("ping").ok());
}

TEST_F(PageBridgeTest, ThePageCallsWhatTheGameOffers)
{
    device::Device::setWebBuild(Value::object());
    ASSERT_TRUE(PageBridge::available());
    ASSERT_TRUE(PageBridge::addCallback("echo", [](const std::vector<Value>& args) {
                    return args.empty() ? Value(nullptr) : args.front();
                }).ok());
    EXPECT_TRUE(PageBridge::hasCallback("echo"));

    auto answer = PageBridge::call("echo", {Value("hello")});
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer.value().asString(), "hello");
    EXPECT_TRUE(PageBridge::call("echo").value().isNull());

    // The same name again replaces the function.
    ASSERT_TRUE(PageBridge::addCallback("echo", [](const std::vector<Value>&) { return Value(7); }).ok());
    EXPECT_EQ(PageBridge::call("echo", {Value("x")}).value().toInt(), 7);

    PageBridge::removeCallback("echo");
    EXPECT_FALSE(PageBridge::hasCallback("echo"));
    EXPECT_FALSE(PageBridge::call("echo").ok());
}

TEST_F(PageBridgeTest, BadOffersAndFailingFunctionsAreRefusedNotFatal)
{
    device::Device::setWebBuild(Value::object());
    EXPECT_FALSE(PageBridge::addCallback("", [](const std::vector<Value>&) { return Value(); }).ok());
    EXPECT_FALSE(PageBridge::addCallback("empty", nullptr).ok());
    EXPECT_FALSE(PageBridge::call("never offered").ok());

    ASSERT_TRUE(PageBridge::addCallback("broken", [](const std::vector<Value>&) -> Value {
                    throw std::runtime_error("no stage");
                }).ok());
    auto answer = PageBridge::call("broken");
    ASSERT_FALSE(answer.ok());
    EXPECT_NE(answer.error().find("no stage"), std::string::npos);

    // A function that takes itself away while it runs still answers.
    ASSERT_TRUE(PageBridge::addCallback("once", [](const std::vector<Value>&) {
                    PageBridge::removeCallback("once");
                    return Value("done");
                }).ok());
    EXPECT_EQ(PageBridge::call("once").value().asString(), "done");
    EXPECT_FALSE(PageBridge::hasCallback("once"));
}

} // namespace
} // namespace platform::web
