/*
 * Covers the text classes, which hold either narrow or wide characters: a ConstString shows
 * nothing in the width it lacks, while a String converts itself when read in the other. Further
 * tests cover searching, copying and number scanning, and the fixed buffers and cached literals
 * used beside them.
 */
#include <optional>

#include <gtest/gtest.h>

#include "bindings/vst3/base/String.h"
#include "bindings/vst3/base/WideStringCache.h"

namespace {

using namespace Brontal;
using namespace std::literals;

TEST(Text, AConstStringIsEmptyInTheOtherWidth) {
    const ConstString narrow("abc");
    EXPECT_EQ(narrow.length(), 3);
    EXPECT_EQ(narrow.charAt8(2), 'c');
    EXPECT_EQ(narrow.charAt8(3), 0);
    EXPECT_EQ(narrow.charAt16(2), 0);
    EXPECT_TRUE(narrow.text() == u""sv);
    EXPECT_STREQ(ConstString(u"abc").text8(), "");
}

TEST(Text, AStringConvertsItselfForItsReader) {
    String text("caf\xE9 noir", 4);
    text.setFlagged(true);
    EXPECT_TRUE(text.text() == u"caf\u00E9"sv);
    EXPECT_TRUE(text.isWide());
    // Reading a narrow character converts the whole string back, so what looks like a plain read
    // changes its width.
    EXPECT_EQ(text.charAt8(3), '\xE9');
    EXPECT_FALSE(text.isWide());
    EXPECT_FALSE(text.toWideString(CodePage{12345}));

    text = String(u"other");
    EXPECT_TRUE(text.isFlagged());
    EXPECT_STREQ(text.text8(), "other");
    // The source lies inside the string's own buffer, so it must be copied before that buffer is
    // released; the length 100 is cut at the terminator.
    text.assign(text.text8() + 1, 100);
    EXPECT_STREQ(text.text8(), "ther");
    text.assign("a\0b", 3, false);
    EXPECT_EQ(text.length(), 3);
}

#ifdef _WIN32
TEST(Text, AStringConvertsToAndFromUtf8) {
    String text(u"\u20AC5");
    ASSERT_TRUE(text.toMultiByte(CodePage::kUtf8));
    EXPECT_EQ(text.length(), 4);
    ASSERT_TRUE(text.toWideString(CodePage::kUtf8));
    EXPECT_TRUE(text.text16() == u"\u20AC5"sv);
}
#endif

TEST(Text, AStringGrowsWithBlanks) {
    String text("a");
    // Writing at index 3 fills the gap at 1 and 2 with blanks.
    EXPECT_TRUE(text.setChar(3, u'z'));
    EXPECT_FALSE(text.setChar(-1, u'z'));
    EXPECT_STREQ(text.text8(), "a  z");
    EXPECT_TRUE(text.resize(5, true, true));
    EXPECT_TRUE(text.isWide() && text.text16() == u"a  z "sv);
    EXPECT_TRUE(text.resize(0, false, false));
    EXPECT_EQ(text.rawBuffer(), nullptr);
}

TEST(Text, FindsAndCopiesInEitherWidth) {
    // The literal is split because B is a hex digit and would otherwise join the escape \xC4.
    for (const String& text : {String("ab\xC4"
                                      "B"),
                               String(u"ab\u00C4B")}) {
        EXPECT_EQ(text.findFirst('B'), 3);
        EXPECT_EQ(text.findFirst(u'B', 0, true), 1);
        EXPECT_EQ(text.findFirst(u'\u00E4', 0, true), 2);
        EXPECT_EQ(text.findFirst('a', 1), String::kNotFound);

        char narrow[3] = "xx";
        char16_t wide[3] = u"xx";
        EXPECT_EQ(text.copyTo8(narrow, 1, 2), 2);
        EXPECT_STREQ(narrow, "b\xC4");
        EXPECT_EQ(text.copyTo16(wide, 3, 2), 1);
        EXPECT_TRUE(wide == u"B"sv);
        EXPECT_EQ(text.copyTo8(narrow, 4, 2), 0);
        EXPECT_STREQ(narrow, "");
    }
}

TEST(Text, ScansTheFirstNumber) {
    // Without scanToEnd the number must come first, after blanks at most, so gain 2 yields none. A
    // comma counts as the decimal point, and the nan inside banana is not taken for a number.
    const struct {
        const char* text;
        int32_t start;
        bool scanToEnd;
        std::optional<double> number;
    } cases[] = {
        {"  -3,5 dB", 0, false, -3.5},
        {"gain +2e1", 0, true, 20.0},
        {"gain 2", 0, false, {}},
        {"1,5 2,5", 3, true, 2.5},
        {"banana 7", 0, true, 7.0},
        {"", 0, true, {}},
        {"1", 5, true, {}},
        // Beyond the range of doubles: not a number, nor the digits of its exponent.
        {"1e5000", 0, true, {}},
        {"gain -1e999 dB", 0, true, {}},
        {"1e-5000", 0, true, {}},
    };
    for (const auto& [text, start, scanToEnd, number] : cases) {
        double value = 0.0;
        EXPECT_EQ(String(text).scanFloat(value, start, scanToEnd) ? std::optional(value) : std::nullopt, number)
            << text;
    }
}

TEST(Text, FixedTextsAreCutAndTerminated) {
    char16_t buffer[5];
    UString text(buffer);
    text.assign("\xE9tude");
    EXPECT_TRUE(buffer == u"\u00E9tud"sv);
    text.printFloat(-1.256, 1);
    EXPECT_TRUE(buffer == u"-1.3"sv);

    // U+0141 keeps only its low byte 0x41 when narrowed, which is A.
    text.assign(u"\u0141bcdef");
    char narrow[3];
    text.copyTo8(narrow);
    EXPECT_STREQ(narrow, "Ab");
}

TEST(Text, ALiteralIsWidenedOnce) {
    WideStringCache cache;
    const char* literal = "\xB5s";
    const char16_t* first = cache.text(literal);
    EXPECT_TRUE(cache.text("other") == u"other"sv);
    // The pointer handed out first must stay valid as the cache takes in more texts.
    EXPECT_TRUE(first == u"\u00B5s"sv);
    EXPECT_TRUE(cache.text(literal) == first);
}

}  // namespace
