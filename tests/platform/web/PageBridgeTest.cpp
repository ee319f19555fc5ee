#include "platform/web/PageBridge.hpp"

#include "platform/device/Device.hpp"

#include "support/RecordingHostPage.hpp"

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

TEST_F(PageBridgeTest, TheGameCallsThePageOnlyWhereThereIsOne)
{
    // Outside the web build even an installed page is not called.
    auto page = testing_support::RecordingHostPage::install();
    EXPECT_FALSE(PageBridge::callPage("openFBPayment", {Value("pack")}).ok());
    EXPECT_TRUE(page->calls.empty());

    device::Device::setWebBuild(Value::object());
    PageBridge::setPage(nullptr);
    EXPECT_FALSE(PageBridge::callPage("openFBPayment").ok());

    PageBridge::setPage(page);
    EXPECT_EQ(PageBridge::page(), page);
    ASSERT_TRUE(PageBridge::callPage("openFBPayment", {Value("pack"), Value(""), Value(3)}).ok());
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].name, "openFBPayment");
    ASSERT_EQ(page->calls[0].arguments.size(), 3u);
    EXPECT_EQ(page->calls[0].arguments[0].asString(), "pack");
    EXPECT_EQ(page->calls[0].arguments[2].toInt(), 3);

    // What the page lacks, or breaks on, is a failed call; the game goes on.
    page->missing.insert("share");
    page->throwing.insert("invite");
    EXPECT_FALSE(PageBridge::callPage("share").ok());
    auto broken = PageBridge::callPage("invite");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().find("the page's script broke"), std::string::npos);
    EXPECT_FALSE(PageBridge::callPage("").ok());
    EXPECT_EQ(page->calls.size(), 1u);

    PageBridge::reset();
    EXPECT_EQ(PageBridge::page(), nullptr);
}

} // namespace
} // namespace platform::web
