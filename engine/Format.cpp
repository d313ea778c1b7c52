// printf-style formatting: the conversions keys and log lines use (%d, %i, %u, %s, %c, %%, with
// the l, ll and z lengths) are written here in one pass; anything else goes to the C library.
#include "engine/Format.h"

#include <string.h>  // strchrnul

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

enum class Length { Plain, Long, LongLong, Size };

}  // namespace

FormattedText::FormattedText(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    format(pattern, args);
    va_end(args);
}

void FormattedText::grow(std::size_t capacity) {
    // At least doubling keeps repeated appends cheap: from 96 bytes, a need for 100 gives 192.
    capacity = std::max(capacity, 2 * capacity_);
    auto bigger = std::make_unique<char[]>(capacity);
    // The copy must come before heap_ is replaced, since data_ may point into the block which that
    // assignment frees.
    std::memcpy(bigger.get(), data_, size_);
    heap_ = std::move(bigger);
    data_ = heap_.get();
    capacity_ = capacity;
}

void FormattedText::format(const char* pattern, va_list args) {
    // Kept for the library, which must start again from the first argument.
    va_list again;
    va_copy(again, args);
    for (const char* at = pattern;;) {
        const char* run = at;
        // Without a further % this stops at the terminator, so the tail is appended before the
        // loop ends. For "a%db" the runs are "a" and "b".
        at = ::strchrnul(at, '%');
        append(run, static_cast<std::size_t>(at - run));
        if (*at++ == '\0') break;
        Length length = Length::Plain;
        if (*at == 'l') {
            ++at;
            length = Length::Long;
            if (*at == 'l') {
                ++at;
                length = Length::LongLong;
            }
        } else if (*at == 'z') {
            ++at;
            length = Length::Size;
        }
        // Enough for a 64-bit number, which takes at most 20 characters with its sign; to_chars
        // adds no terminator.
        char digits[24];
        const auto appendNumber = [&](auto number) {
            const auto result = std::to_chars(digits, digits + sizeof digits, number);
            append(digits, static_cast<std::size_t>(result.ptr - digits));
        };
        // A lone % at the end is the library's to judge; it must not step past the end.
        const char conversion = *at;
        if (conversion != '\0') ++at;
        if (conversion == '%' && length == Length::Plain) {
            append("%", 1);
        } else if (conversion == 'd' || conversion == 'i') {
            switch (length) {
                // Each va_arg must name the type the length stands for, or this argument and those
                // after it would be misread.
                case Length::Plain: appendNumber(va_arg(args, int)); break;
                case Length::Long: appendNumber(va_arg(args, long)); break;
                case Length::LongLong: appendNumber(va_arg(args, long long)); break;
                case Length::Size: appendNumber(va_arg(args, std::make_signed_t<std::size_t>)); break;
            }
        } else if (conversion == 'u') {
            switch (length) {
                case Length::Plain: appendNumber(va_arg(args, unsigned)); break;
                case Length::Long: appendNumber(va_arg(args, unsigned long)); break;
                case Length::LongLong: appendNumber(va_arg(args, unsigned long long)); break;
                case Length::Size: appendNumber(va_arg(args, std::size_t)); break;
            }
        } else if (conversion == 's' && length == Length::Plain) {
            const char* text = va_arg(args, const char*);
            if (text == nullptr) text = "(null)";  // as the C library writes it
            append(text, std::strlen(text));
        } else if (conversion == 'c' && length == Length::Plain) {
            // A char travels through the variable arguments as an int. A zero byte is appended
            // like any other, since the text is measured by size_ and not by a terminator.
            const char c = static_cast<char>(va_arg(args, int));
            append(&c, 1);
        } else {
            // Flags, widths, precisions, other conversions: the whole text again, by the library.
            size_ = 0;
            formatWithLibrary(pattern, again);
            break;
        }
    }
    va_end(again);
}

void FormattedText::formatWithLibrary(const char* pattern, va_list args) {
    va_list again;
    // The first vsnprintf uses up its arguments, so a second attempt needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(data_, capacity_, pattern, args);
    if (length < 0) {
        size_ = 0;
    } else if (static_cast<std::size_t>(length) < capacity_) {
        size_ = static_cast<std::size_t>(length);
    } else {
        grow(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(data_, capacity_, pattern, again);
        size_ = static_cast<std::size_t>(length);
    }
    va_end(again);
}

std::string formatv(const char* format, va_list args) {
    FormattedText text;
    text.format(format, args);
    // The view points into the local object, so the text is copied out before that object is
    // destroyed.
    return std::string(text.view());
}

std::string formatText(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string text = formatv(pattern, args);
    va_end(args);
    return text;
}

namespace {

void appendHexEscape(std::string& out, char c) {
    char escape[8];
    // The inner cast comes first because a negative char would otherwise widen to a large number:
    // byte 0xE9 must give \xe9, not \xffffffe9.
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    out += escape;
}

}  // namespace

std::string escapeText(std::string_view text, QuoteEscaping quotes, ByteEscaping bytes) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes are negative; without the cast they would pass for
        // control characters.
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        // This runs before the switch, so in this mode a newline becomes \x0a and not \n.
        // Backslashes and quotes are printable and still reach the switch.
        if (bytes == ByteEscaping::AllButPrintableAscii && (control || static_cast<unsigned char>(c) > 0x7F)) {
            appendHexEscape(out, c);
            continue;
        }
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"':
                if (quotes == QuoteEscaping::Escape) out += '\\';
                out += c;
                break;
            default:
                if (control) appendHexEscape(out, c);
                else out += c;
        }
    }
    return out;
}

}  // namespace engine
