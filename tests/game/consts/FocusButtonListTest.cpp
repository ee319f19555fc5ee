#include "consts/FocusButtonList.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <optional>
#include <set>
#include <string>

using bramble::FocusButtonList;

namespace {

// The constant's name is the id in upper case, an underscore between the words of a camel-case id.
std::string constantNameOf(std::string_view id)
{
    std::string name;
    for (char c : id) {
        if (std::isupper(static_cast<unsigned char>(c)))
            name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

} // namespace

// The tutorial's forty-two, the in-game dialog's six buttons, the save conflict's two, the
// ad-for-tickets pop-up's watch button, the level-up pop-up's share button, the credits shop's first
// five tiles, the tickets pop-up's two buttons, the inbox's two buttons and ten rows, the
// ask-for-tickets pop-up's two buttons and sixteen friends, and the connect pop-up's button.
TEST(FocusButtonListTest, NinetyDistinctIdsNamedByTheirText)
{
    std::set<std::string_view> ids;
    for (const auto& entry : FocusButtonList::entries()) {
        EXPECT_EQ(entry.name, constantNameOf(entry.value));
        ids.insert(entry.value);
    }
    EXPECT_EQ(FocusButtonList::entries().size(), 90u);
    EXPECT_EQ(ids.size(), 90u);
    EXPECT_STREQ(FocusButtonList::BUY_SOFT, "buySoft");
}

TEST(FocusButtonListTest, TheIndexAfterAPrefixIsItsDigitsOnly)
{
    struct Case {
        const char* id;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {
        {"inbox_row_0", 0},      {"inbox_row_12", 12},  {"inbox_row_", std::nullopt}, {"inbox_row_1x", std::nullopt},
        {"inbox_row_-1", std::nullopt}, {"inbox_ro", std::nullopt}, {"ask_friend_3", std::nullopt},
        {"inbox_row_99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusButtonList::indexAfter("inbox_row_", c.id), c.index) << c.id;
}
