#include "utils/logger/log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class JournalConsole : public bramble::ILogConsole {
public:
    void log(const std::string& text) override { lines.push_back(text); }
    void clear() override { lines.push_back("<clear>"); }
    std::vector<std::string> lines;
};

} // namespace

TEST(ConsoleLogTest, ClearsWhenAskedThenAppends)
{
    JournalConsole console;
    bramble::installLogConsole(&console);
    bramble::log("one");
    bramble::log("two", true);
    bramble::installLogConsole(nullptr);
    bramble::log("after");
    EXPECT_EQ(console.lines, (std::vector<std::string>{"one", "<clear>", "two"}));
}
