/*
 * Checks how TimeObject splits a total of seconds into hours, minutes and seconds, and how it puts
 * them into the translated count text. The first tests need no translations; the later ones
 * install a small catalogue that holds a single key. Catalogues are global, so that fixture clears
 * them after each test.
 */
#include "utils/TimeObject.hpp"

#include "platform/text/Translations.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::TimeObject;

TEST(TimeObjectTest, SplitsTheTotalIntoTwoDigitParts)
{
    struct Row {
        int total;
        int hours, minuts, seconds;
        std::string hoursStr, minutsStr, secondsStr;
    };
    // 725 is 12 * 60 + 5, giving 0, 12 and 5. Negative totals follow C++ division, which rounds
    // toward zero: -3661 gives -1 in every part. Padding fills up to two characters, and the sign
    // counts as one, so -5 stays "-5".
    const std::vector<Row> rows = {
        {0, 0, 0, 0, "00", "00", "00"},         {5, 0, 0, 5, "00", "00", "05"},
        {59, 0, 0, 59, "00", "00", "59"},       {60, 0, 1, 0, "00", "01", "00"},
        {725, 0, 12, 5, "00", "12", "05"},      {3599, 0, 59, 59, "00", "59", "59"},
        {3600, 1, 0, 0, "01", "00", "00"},      {86399, 23, 59, 59, "23", "59", "59"},
        {172800, 48, 0, 0, "48", "00", "00"},   // hours are not wrapped at 24
        {360000, 100, 0, 0, "100", "00", "00"}, // nor at two digits
        {-5, 0, 0, -5, "00", "00", "-5"},       // negative totals are not clamped
        {-725, 0, -12, -5, "00", "-12", "-5"},  {-3661, -1, -1, -1, "-1", "-1", "-1"},
    };
    for (const Row& row : rows) {
        const TimeObject time(row.total);
        EXPECT_EQ(time.time(), row.total);
        EXPECT_EQ(time.hours(), row.hours) << row.total;
        EXPECT_EQ(time.minuts(), row.minuts) << row.total;
        EXPECT_EQ(time.seconds(), row.seconds) << row.total;
        EXPECT_EQ(time.hoursStr(), row.hoursStr) << row.total;
        EXPECT_EQ(time.minutsStr(), row.minutsStr) << row.total;
        EXPECT_EQ(time.secondsStr(), row.secondsStr) << row.total;
    }
}

TEST(TimeObjectTest, WritingTheTotalRecomputesEveryPart)
{
    TimeObject time(725);
    // 3661 is one hour, one minute and one second, so a part left over from 725 would show.
    time.setTime(3661);
    EXPECT_EQ(time.time(), 3661);
    EXPECT_EQ(time.hoursStr() + ":" + time.minutsStr() + ":" + time.secondsStr(), "01:01:01");
    time.setTime(0);
    EXPECT_EQ(time.hoursStr() + ":" + time.minutsStr() + ":" + time.secondsStr(), "00:00:00");
}

class TimeObjectTextTest : public ::testing::Test {
protected:
    void TearDown() override { platform::text::Translations::clear(); }
    static void useCatalogue(const std::string& countText)
    {
        auto catalogue =
            platform::text::MoCatalogue::parse(testing_support::moFile({{"GENERIC_COUNT", countText}}));
        // ASSERT_TRUE leaves only this helper, not the calling test, and it is what keeps value()
        // from being read on a failed parse.
        ASSERT_TRUE(catalogue) << catalogue.error();
        platform::text::Translations::install(catalogue.value());
    }
};

TEST_F(TimeObjectTextTest, FillsTheCatalogueCountText)
{
    const TimeObject time(172805);
    // 172805 is 48 hours and 5 seconds. A placeholder is the percent sign and one letter, so in
    // "%hh" the second h is plain text.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"%h:%m:%s", "48:00:05"},
        {"%hh %mmin %ss", "48h 00min 05s"},
        {"%s / %s", "05 / 05"}, // every occurrence
        {"%m", "00"},
        {"ready", "ready"},
    };
    for (const auto& [text, expected] : rows) {
        // The same time object is used for every row, so toString has to look the text up at each
        // call.
        useCatalogue(text);
        EXPECT_EQ(time.toString(), expected) << text;
    }
}

TEST_F(TimeObjectTextTest, WithoutACatalogueTheKeyStands)
{
    EXPECT_EQ(TimeObject(725).toString(), "GENERIC_COUNT");
}

} // namespace
