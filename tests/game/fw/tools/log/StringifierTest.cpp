/*
 * Checks that Stringifier::process gives an object's text through a replaceable shared strategy.
 * The sample events call it from toString(), so their text follows whichever strategy is installed
 * at that moment. Since the strategy is static, the fixture puts the previous one back after a
 * test.
 */
#include "fw/tools/log/Stringifier.hpp"

#include "fw/tools/log/BasicStringifierStrategy.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Stands for a bus event: its text form must be its class, not its type text.
class SampleEvent : public bramble::IPackaged {
public:
    // Inside the initializer's parentheses the name means the parameter, which hides the member,
    // so the argument is moved into the field.
    explicit SampleEvent(std::string type) : type(std::move(type)) {}
    std::string_view packageName() const override { return "orvix.events"; }
    std::string toString() const { return bramble::Stringifier::process(this); }
    std::string type;
};

class SampleUIEvent : public SampleEvent {
public:
    SampleUIEvent() : SampleEvent("UIEvent.SHOW") {}
    std::string_view packageName() const override { return "controllers.events"; }
};

class TypeText final : public bramble::StringifierStrategy {
public:
    std::string stringify(const bramble::ObjectRef& value) const override
    {
        // The cast from a bare address is valid only when the reference was made from a
        // SampleEvent, so this strategy must not be given other objects.
        return "[" + static_cast<const SampleEvent*>(value.address())->type + "]";
    }
};

class StringifierTest : public ::testing::Test {
protected:
    void TearDown() override { bramble::Stringifier::strategy = _saved; }
    // This initializer runs when the fixture is built, before the test body can assign another
    // strategy.
    std::shared_ptr<bramble::StringifierStrategy> _saved = bramble::Stringifier::strategy;
};

} // namespace

using bramble::Stringifier;

TEST_F(StringifierTest, EventGivesItsQualifiedClassNameNotItsType)
{
    SampleEvent event("StartUpEvent.CMD_INIT");
    SampleUIEvent ui;
    // toString() is not virtual and runs in SampleEvent, yet the derived class and its overridden
    // package must still appear.
    const SampleEvent* asBase = &ui;
    EXPECT_EQ(event.toString(), "orvix.events::SampleEvent");
    EXPECT_EQ(asBase->toString(), "controllers.events::SampleUIEvent");
    EXPECT_EQ(Stringifier::process(nullptr), "null");
}

TEST_F(StringifierTest, BasicStrategyNamesItself)
{
    bramble::BasicStringifierStrategy strategy;
    EXPECT_EQ(strategy.toString(), "fw.tools.log::BasicStringifierStrategy");
}

TEST_F(StringifierTest, AssigningTheStrategyChangesEveryTextForm)
{
    Stringifier::strategy = std::make_shared<TypeText>();
    SampleEvent event("StartUpEvent.CMD_INIT");
    EXPECT_EQ(event.toString(), "[StartUpEvent.CMD_INIT]");

    // An emptied strategy still gives the basic form.
    Stringifier::strategy = nullptr;
    // The same event gives a different text now, so nothing was cached from the call above.
    EXPECT_EQ(event.toString(), "orvix.events::SampleEvent");
}
