/*
 * Runs formatting and parsing under a German locale, where the C library's decimal point is a
 * comma, and expects a point regardless.
 */
#include <clocale>

#include <gtest/gtest.h>

#include "framework/dsp/ValueFormat.h"
#include "framework/dsp/ValueParsing.h"

namespace {

TEST(Locale, OfTheHostNeitherCountsNorChanges) {
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    char text[kValueTextSize];
    formatFloat5p1(12.5f, text);
    EXPECT_STREQ(text, " 12.5");

    double value = 0.0;
    EXPECT_EQ(parseValueWithUnit("1.5 dB", "DB", "", 1.0, &value), kStatusOk);
    EXPECT_EQ(value, 1.5);
    // A comma isn't accepted even when the locale uses it.
    EXPECT_EQ(parseValueWithUnit("2,5", "DB", "", 1.0, &value), kStatusFailed);

    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    // The locale belongs to the whole process, so later tests need it back.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
