/*
 * Checks how numbers become text, how settings files are written and read, and how dates are
 * reckoned. An ini is filled through set, turned into text by serialise and read back by parse,
 * and an unusable value yields the caller's default. A date is a double from make_date, which the
 * other calendar calls take.
 */
#include "engine/calendar.h"
#include "engine/ini.h"
#include "engine/numbers.h"

#include <gtest/gtest.h>

namespace engine {

TEST(numbers, print_whole_or_with_two_decimals) {
    // In floating point 0.1 * 3 * 10 comes out a hair above 3 and must still print as whole, and
    // negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {{1.5, "1.50"},       {280.5 / 30, "9.35"},
                                                    {0.1 * 3 * 10, "3"}, {-0.0, "0"},
                                                    {-4, "-4"},          {999999999999, "999999999999"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(to_text(value), text);
}

TEST(numbers, halves_round_to_even) {
    EXPECT_EQ(to_whole(2.5), 2);
    EXPECT_EQ(to_whole(3.5), 4);
}

TEST(ini, every_text_and_real_reads_back_exactly) {
    // Several of these hold characters that the format itself uses, such as quotes, line ends, =
    // and brackets, and must not be taken for structure when read.
    const std::string texts[] = {"", " 소지량 : ", "a=b", "\"", "\"quoted\"", "two\nlines\r", "[x]", "\x1Bn", ";"};
    const double reals[] = {0.1, 1.0 / 3, 46382.489583333336, 999999999999, -4, 1e-9};
    ini written;
    for (std::size_t i = 0; i < std::size(texts); ++i) written.set("text", std::to_string(i), texts[i]);
    for (std::size_t i = 0; i < std::size(reals); ++i) written.set("real", std::to_string(i), reals[i]);

    const ini read = ini::parse(written.serialise());
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(read.text("text", std::to_string(i), "lost"), texts[i]);
    for (std::size_t i = 0; i < std::size(reals); ++i) EXPECT_EQ(read.real("real", std::to_string(i)), reals[i]);
}

TEST(ini, reads_the_layouts_of_older_releases_and_passes_over_rubbish) {
    // The stray line stands before the first section and makes none of its own. Neither nan nor
    // 1e999 is a usable real, so the default 7 comes back.
    const ini file =
        ini::parse("stray=1\r\n[a]\r\ngold=\"12.000000\"\r\nno equals sign\nname = kim\nbad=nan\nbig=1e999");
    EXPECT_EQ(file.real("a", "gold"), 12);
    EXPECT_EQ(file.text("a", "name"), "kim");
    EXPECT_EQ(file.real("a", "bad", 7), 7);
    EXPECT_EQ(file.real("a", "big", 7), 7);
    EXPECT_EQ(file.sections().size(), 1U);
}

TEST(calendar, a_clock_ticks_through_a_leap_day_without_drift) {
    const double start = make_date({2028, 2, 28, 23, 59, 59}).value();
    double clock = start;
    // One second reaches 29 February, and 86400 more reach the first of March.
    for (int i = 0; i < 86401; ++i) clock = add_seconds(clock, 1);

    EXPECT_EQ(parts_of(clock), (date_parts{2028, 3, 1, 0, 0, 0}));
    EXPECT_EQ(seconds_between(start, clock), 86401);
    EXPECT_TRUE(earlier_day(start, add_seconds(start, 1)));
    EXPECT_FALSE(earlier_day(add_seconds(start, -3600), start));
}

TEST(calendar, refuses_moments_that_never_were) {
    EXPECT_FALSE(make_date({2027, 2, 29}));
    // Cut down to a byte, 257 would pass for month 1.
    EXPECT_FALSE(make_date({2027, 257, 1}));
    EXPECT_FALSE(make_date({2027, 1, 1, 24}));
}

} // namespace engine
