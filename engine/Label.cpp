// The label and its approximate text metric.
#include "engine/Label.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/FontCache.h"

namespace engine {
namespace {

constexpr float kAdvancePerSize = 0.6f;
constexpr float kLineHeightPerSize = 1.2f;
constexpr float kShrinkStep = 0.5f;
constexpr float kSmallestShrunkSize = 1.0f;
// Widths are sums of floats; a text that fits exactly must not count as too wide.
constexpr float kFitSlack = 1e-3f;

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The length in code points of each laid-out line: explicit breaks always, and greedy breaks at
// blanks when the line would grow past `wrapWidth` (0: no wrapping).
std::vector<std::size_t> layLines(std::string_view text, float advance, float wrapWidth) {
    std::vector<std::size_t> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrapWidth <= 0) {
            lines.push_back(codePoints(paragraph));
        } else {
            std::size_t line = 0;
            bool lineHasWord = false;
            std::size_t wordStart = 0;
            while (true) {
                const std::size_t wordEnd = paragraph.find(' ', wordStart);
                const std::size_t word = codePoints(paragraph.substr(
                    wordStart, wordEnd == std::string_view::npos ? wordEnd : wordEnd - wordStart));
                const std::size_t joined = lineHasWord ? line + 1 + word : word;
                if (lineHasWord && static_cast<float>(joined) * advance > wrapWidth + kFitSlack) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = joined;
                }
                lineHasWord = true;
                if (wordEnd == std::string_view::npos) break;
                wordStart = wordEnd + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

Label* Label::withFont(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                       TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeWith(&Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::withSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                             Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeWith(&Label::initWithSystemFont, text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return initWith(FontKind::TrueType, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                               Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return initWith(FontKind::System, text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWith(FontKind kind, const std::string& text, const std::string& fontName, float fontSize,
                     Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    MQ_ASSERT(fontSize > 0, "label font size must be positive");
    fontKind_ = kind;
    fontName_ = fontName;
    fontLoaded_ = kind == FontKind::System || Engine::get().fontCache().loadTTF(fontName);
    text_ = text;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    fontKind_ = FontKind::System;
    fontName_ = fontName;
    fontLoaded_ = true;
    relayout();
}

void Label::setFontSize(float fontSize) {
    MQ_ASSERT(fontSize > 0, "label font size must be positive");
    // A line height that was set keeps its proportion to the font.
    if (lineHeight_ > 0) lineHeight_ *= fontSize / fontSize_;
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { hAlignment_ = hAlignment; }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
}

void Label::setOverflow(LabelOverflow overflow) {
    overflow_ = overflow;
    relayout();
}

void Label::setLineHeight(float lineHeight) {
    lineHeight_ = std::max(lineHeight, 0.0f);
    relayout();
}

float Label::getLineHeight() const { return lineHeight_ > 0 ? lineHeight_ : kLineHeightPerSize * fontSize_; }

void Label::enableOutline(Colour4B colour, int width) {
    outlineColour_ = colour;
    outlineWidth_ = std::max(width, 0);
}

void Label::relayout() {
    const float width = dimensions_.width;
    const float height = dimensions_.height;
    const bool shrinks = overflow_ == LabelOverflow::Shrink;
    const float wrapWidth = shrinks && height <= 0 ? 0.0f : width;
    auto measure = [&](float size) {
        const std::vector<std::size_t> lines = layLines(text_, kAdvancePerSize * size, wrapWidth);
        const std::size_t longest = lines.empty() ? 0 : *std::max_element(lines.begin(), lines.end());
        lineCount_ = static_cast<int>(lines.size());
        const float lineHeight = getLineHeight() * size / fontSize_;
        return Size(static_cast<float>(longest) * kAdvancePerSize * size, static_cast<float>(lines.size()) * lineHeight);
    };
    auto fits = [&](Size text) {
        return (width <= 0 || text.width <= width + kFitSlack) && (height <= 0 || text.height <= height + kFitSlack);
    };

    renderedSize_ = fontSize_;
    textSize_ = measure(renderedSize_);
    while (shrinks && !fits(textSize_) && renderedSize_ > kSmallestShrunkSize) {
        renderedSize_ = std::max(renderedSize_ - kShrinkStep, kSmallestShrunkSize);
        textSize_ = measure(renderedSize_);
    }
    Size content(width > 0 ? width : textSize_.width, height > 0 ? height : textSize_.height);
    if (overflow_ == LabelOverflow::ResizeHeight) content.height = textSize_.height;
    setContentSize(content);
}

}  // namespace engine
