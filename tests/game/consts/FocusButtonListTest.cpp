#include "consts/FocusButtonList.hpp"

#include <gtest/gtest.h>

#include <cctype>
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

// The tutorial's forty-two, the in-game dialog's two buttons, the save conflict's two, the
// ad-for-tickets pop-up's watch button, the level-up pop-up's share button, the connect pop-up's
// connect button, the credits shop's first five tiles and the tickets pop-up's two buttons.
TEST(FocusButtonListTest, FiftySixDistinctIdsNamedByTheirText)
{
    std::set<std::string_view> ids;
    for (const auto& entry : FocusButtonList::entries()) {
        EXPECT_EQ(entry.name, constantNameOf(entry.value));
        ids.insert(entry.value);
    }
    EXPECT_EQ(FocusButtonList::entries().size(), 56u);
    EXPECT_EQ(ids.size(), 56u);
    EXPECT_STREQ(FocusButtonList::BUY_SOFT, "buySoft");
}
