#include "utils/logger/logObject.hpp"

#include "utils/logger/log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Value;

namespace {

class LinesConsole : public bramble::ILogConsole {
public:
    void log(const std::string& text) override { lines.push_back(text); }
    void clear() override { lines.push_back("<clear>"); }
    std::vector<std::string> lines;
};

class LogObjectTest : public ::testing::Test {
protected:
    void SetUp() override { bramble::installLogConsole(&console); }
    void TearDown() override { bramble::installLogConsole(nullptr); }
    LinesConsole console;
};

} // namespace

TEST_F(LogObjectTest, WritesLeavesAndWalksObjects)
{
    struct Row {
        const char* name;
        Value value;
        std::string scope;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"number without scope", 5, "", {"5"}},
        {"number with scope", 1.5, "S", {"S :: 1.5"}},
        {"flag", false, "", {"false"}},
        {"null", Value(), "S", {}},
        {"undefined", Value::undefined(), "", {}},
        {"list by index", Value::array({"a", 2, true}), "", {"[ 0 ] = a", "[ 1 ] = 2", "[ 2 ] = true"}},
        {"nested object with scope",
         Value::object(
             {{"a", 1}, {"skip", nullptr}, {"b", Value::object({{"c", "x"}, {"d", Value::array({7})}})}}),
         "S",
         {"S :: [ a ] = 1", "S :: [ b ] :: [ c ] = x", "S :: [ b ] :: [ d ] :: [ 0 ] = 7"}},
        {"empty object", Value::object(), "S", {}},
    };
    for (const Row& r : rows) {
        console.lines.clear();
        bramble::logObject(r.value, r.scope);
        EXPECT_EQ(console.lines, r.lines) << r.name;
    }
}

TEST(LogObjectWithoutConsoleTest, DoesNothing)
{
    ASSERT_EQ(bramble::installedLogConsole(), nullptr);
    bramble::logObject(Value::object({{"a", 1}}), "S");
}
