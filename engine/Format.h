// printf-style formatting in one pass into a small buffer of the caller's, or into a std::string,
// and C-style escaping for one-line output.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A text formatted as by snprintf, made where it is declared: in one pass over the pattern into a
/// buffer inside the object, on the heap only for a text longer than kInlineBytes. Meant for keys
/// formatted on every read; neither copied nor moved, so that the text stays where it was made.
class FormattedText {
public:
    /// The longest text kept without a heap allocation.
    static constexpr std::size_t kInlineBytes = 95;

    explicit FormattedText(const char* pattern, ...) __attribute__((format(printf, 2, 3)));
    FormattedText(const FormattedText&) = delete;
    FormattedText& operator=(const FormattedText&) = delete;

    /// The text; valid while the object lives.
    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }

private:
    friend std::string formatv(const char* format, va_list args);
    FormattedText() = default;
    void format(const char* pattern, va_list args);
    void formatWithLibrary(const char* pattern, va_list args);
    void append(const char* text, std::size_t size) {
        if (size > capacity_ - size_) grow(size_ + size);
        std::memcpy(data_ + size_, text, size);
        size_ += size;
    }
    // Moves the text to the heap with room for `capacity` bytes.
    void grow(std::size_t capacity);

    char* data_ = inline_;
    std::size_t size_ = 0;
    std::size_t capacity_ = sizeof inline_;
    std::unique_ptr<char[]> heap_;
    char inline_[kInlineBytes + 1];
};

/// Formats as by vsnprintf, of any length; `args` is consumed.
std::string formatv(const char* format, va_list args);

/// Formats as by snprintf, of any length.
std::string formatText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// Whether escapeText also escapes double quotes (for a text shown between quotes).
enum class QuoteEscaping { Keep, Escape };

/// Which bytes escapeText writes as escapes.
enum class ByteEscaping {
    ControlOnly,           ///< control characters, as \n, \r, \t or \xNN; other bytes (UTF-8) stay
    AllButPrintableAscii,  ///< every byte outside printable ASCII, as \xNN
};

/// The text with backslashes and the bytes chosen written as C escapes, so that it prints on one
/// line and reads back unambiguously.
std::string escapeText(std::string_view text, QuoteEscaping quotes, ByteEscaping bytes = ByteEscaping::ControlOnly);

}  // namespace engine
