// The one-pass formatter against the C library's, on the conversions it writes itself and on those
// it hands over.
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {
namespace {

// snprintf is the reference: called once with no buffer to measure and again to write, it gives
// the text that both FormattedText and formatText must match. The arguments reach it as C
// variadics, so a std::string has to be passed as c_str().
template <class... Args>
void expectAsTheLibrary(const char* pattern, Args... args) {
    const int length = std::snprintf(nullptr, 0, pattern, args...);
    ASSERT_GE(length, 0) << pattern;
    // One byte more for the terminator snprintf writes, dropped again below: an empty result has
    // length 0, a buffer of 1 and an expected text of size 0.
    std::string expected(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(expected.data(), expected.size(), pattern, args...);
    expected.pop_back();
    const FormattedText text(pattern, args...);
    EXPECT_EQ(text.view(), expected) << pattern;
    EXPECT_EQ(formatText(pattern, args...), expected) << pattern;
}

TEST(FormatTest, WritesWhatTheCLibraryWrites) {
    const std::string longText(300, 'k');
    // Written in one pass here.
    expectAsTheLibrary("BestValue_Mode_%d_ModeType_%d_Level_%d", 5554, 3, 42);
    expectAsTheLibrary("%d|%i|%u|%d", INT_MIN, INT_MAX, UINT_MAX, 0);
    // LONG_MIN has no positive counterpart in its own type, so a formatter that negates before
    // writing digits would overflow here.
    expectAsTheLibrary("%ld %lld %lu %llu %zu", LONG_MIN, LLONG_MAX, ULONG_MAX, 0ull, SIZE_MAX);
    expectAsTheLibrary("%s and %c%% of %s", "text", 'x', "");
    expectAsTheLibrary("%s", "");
    expectAsTheLibrary("a %s longer than the buffer, then %d", longText.c_str(), -7);
    // Handed to the library, the earlier conversions included.
    expectAsTheLibrary("%d then %5d|%-4s|%05.1f|%x|%#o|%.3s|%e|%hd", 1, 42, "ab", 3.14159, 255u, 8u, "abcdef", 1e-5,
                       static_cast<short>(-5));
    expectAsTheLibrary("%s %10.3f", longText.c_str(), 2.5);
}

TEST(FormatTest, AShortTextStaysInTheObject) {
    const FormattedText text("PowerValue_%d", 89987);
    // The text counts as stored inside when its first character lies within the object's own
    // bytes, from begin up to but not including begin + sizeof text.
    const char* begin = reinterpret_cast<const char*>(&text);
    EXPECT_GE(text.view().data(), begin);
    EXPECT_LT(text.view().data(), begin + sizeof text);
    EXPECT_EQ(std::string_view(text), "PowerValue_89987");
}

}  // namespace
}  // namespace engine
