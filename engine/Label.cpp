// The label and its layout.
#include "engine/Label.h"

#include <algorithm>
#include <vector>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Breaks a label's text into lines, measures them, shrinks the font if asked and places each line
// in the content area. Setters that affect the layout store their value and call relayout(), which
// rebuilds the sizes and lines from the stored fields; the outline takes no part in it. A new font
// name must pass through chooseFont() first, because relayout() measures with metric_. Text is
// handled as code points, so an index in a line span is not a byte offset in the UTF-8 string.
constexpr float kShrinkStep = 0.5f;
constexpr float kSmallestShrunkSize = 1.0f;
// Widths are products of floats; a text that fits exactly must not count as too wide.
constexpr float kFitSlack = 1e-3f;

// A line as a range of the text's code points and its width in the metric's units.
struct LineSpan {
    // The range is half open, and the line break that ends a line lies outside it.
    std::size_t begin = 0;
    std::size_t end = 0;
    // Units do not depend on the font size; metric.length() turns them into a width at a given
    // size.
    long units = 0;
};

// The lines of `text`: explicit breaks always, and greedy breaks at blanks when a line would grow
// past `wrapWidth` at `size` (0: no wrapping). `advances` holds each code point's advance.
std::vector<LineSpan> layLines(const std::u32string& text, const std::vector<int>& advances,
                               const TextMetric& metric, float size, float wrapWidth) {
    std::vector<LineSpan> lines;
    // Empty text has no lines, while a text of a single break has two empty ones.
    if (text.empty()) return lines;
    const auto sum = [&](std::size_t from, std::size_t to) {
        long units = 0;
        for (std::size_t i = from; i < to; ++i) units += advances[i];
        return units;
    };
    std::size_t start = 0;
    while (true) {
        // Without a further break find() answers npos, which the minimum turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        if (wrapWidth <= 0) {
            lines.push_back({start, end, sum(start, end)});
        } else {
            LineSpan line{start, start, 0};
            bool lineHasWord = false;
            std::size_t wordStart = start;
            while (true) {
                const std::size_t wordEnd = std::min(text.find(U' ', wordStart), end);
                const long word = sum(wordStart, wordEnd);
                // The blank before the word is the advance just before it.
                const long joined = lineHasWord ? line.units + advances[wordStart - 1] + word : word;
                // A line's first word is taken however wide it is, so words are not split. If
                // every advance is 5 and 25 units fit, "ab cd ef" keeps "ab cd" at 25; adding "
                // ef" would make 40, so "ef" starts a new line and the blank between them belongs
                // to neither.
                if (lineHasWord && metric.length(joined, size) > wrapWidth + kFitSlack) {
                    lines.push_back(line);
                    line = {wordStart, wordEnd, word};
                } else {
                    line.end = wordEnd;
                    line.units = joined;
                }
                lineHasWord = true;
                if (wordEnd == end) break;
                // Blanks in a row give empty words between them, so each blank inside a line still
                // adds its advance.
                wordStart = wordEnd + 1;
            }
            lines.push_back(line);
        }
        // After a final break, end is still one short of the size, so another pass adds an empty
        // last line.
        if (end == text.size()) break;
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
    // Reads fontName_ and fills metric_, so it stands after the one is set and before relayout()
    // uses the other.
    chooseFont();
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

// Takes the metric for fontName_ from the font cache and notes whether the font has an entry of
// its own. It does not lay out again; callers do that afterwards.
void Label::chooseFont() {
    FontChoice choice = Engine::get().fontCache().choose(fontName_);
    metric_ = std::move(choice.metric);
    fontLoaded_ = choice.ownEntry;
}

void Label::setSystemFontName(const std::string& fontName) {
    fontKind_ = FontKind::System;
    fontName_ = fontName;
    chooseFont();
    relayout();
}

void Label::setFontSize(float fontSize) {
    MQ_ASSERT(fontSize > 0, "label font size must be positive");
    // A line height that was set keeps its proportion to the font.
    if (lineHeight_ > 0) lineHeight_ *= fontSize / fontSize_;
    // Set only after the scaling above, which needs the old size: a line height of 30 at size 20
    // becomes 45 at size 30.
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    hAlignment_ = hAlignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    vAlignment_ = vAlignment;
    relayout();
}

void Label::setOverflow(LabelOverflow overflow) {
    overflow_ = overflow;
    relayout();
}

void Label::setLineHeight(float lineHeight) {
    // Zero stands for no set height, which makes getLineHeight() fall back on the font's own
    // spacing; negative values end up there too.
    lineHeight_ = std::max(lineHeight, 0.0f);
    relayout();
}

float Label::getLineHeight() const { return lineHeight_ > 0 ? lineHeight_ : metric_.lineSpacing() * fontSize_; }

void Label::enableOutline(Colour4B colour, int width) {
    outlineColour_ = colour;
    outlineWidth_ = std::max(width, 0);
}

void Label::relayout() {
    const float width = dimensions_.width;
    const float height = dimensions_.height;
    const bool shrinks = overflow_ == LabelOverflow::Shrink;
    // A shrinking label with no height is measured unwrapped, so a long line makes the font
    // smaller instead of adding lines.
    const float wrapWidth = shrinks && height <= 0 ? 0.0f : width;
    const std::u32string text = codePointsOf(text_);
    std::vector<int> advances(text.size());
    std::transform(text.begin(), text.end(), advances.begin(), [&](char32_t c) { return metric_.advance(c); });
    std::vector<LineSpan> spans;
    auto measure = [&](float size) {
        // This also replaces spans, so after the last call they hold the breaks for the final
        // size, which the placement below relies on.
        spans = layLines(text, advances, metric_, size, wrapWidth);
        long longest = 0;
        for (const LineSpan& span : spans) longest = std::max(longest, span.units);
        // The line height belongs to fontSize_ and shrinks in proportion: 30 at size 20 counts as
        // 15 at size 10.
        const float lineHeight = getLineHeight() * size / fontSize_;
        return Size(metric_.length(longest, size), static_cast<float>(spans.size()) * lineHeight);
    };
    auto fits = [&](Size measured) {
        // A width or height of zero or less sets no limit.
        return (width <= 0 || measured.width <= width + kFitSlack) && (height <= 0 || measured.height <= height + kFitSlack);
    };

    renderedSize_ = fontSize_;
    textSize_ = measure(renderedSize_);
    // From size 20 this tries 19.5, 19 and so on, breaking the lines anew each time. It stops at
    // size 1 even if the text still does not fit, and a font that starts at 1 or below is left
    // alone.
    while (shrinks && !fits(textSize_) && renderedSize_ > kSmallestShrunkSize) {
        renderedSize_ = std::max(renderedSize_ - kShrinkStep, kSmallestShrunkSize);
        textSize_ = measure(renderedSize_);
    }
    Size content(width > 0 ? width : textSize_.width, height > 0 ? height : textSize_.height);
    // The text's height wins here even over a height that was set; the width is kept.
    if (overflow_ == LabelOverflow::ResizeHeight) content.height = textSize_.height;
    setContentSize(content);

    // Where each line sits in the content.
    const float lineHeight = getLineHeight() * renderedSize_ / fontSize_;
    // The y axis points up, so the block's top is its largest y. With content 100 high and text 40
    // high it is 100 for top, 70 for centre and 40 for bottom alignment.
    float blockTop = content.height;
    if (vAlignment_ == TextVAlignment::Centre) blockTop = (content.height + textSize_.height) / 2;
    if (vAlignment_ == TextVAlignment::Bottom) blockTop = textSize_.height;
    const float glyphHeight = (metric_.ascent() - metric_.descent()) * renderedSize_;
    // The line's spare height is split evenly above and below the glyphs. With a block top of 100,
    // line height 30, glyph height 20 and a scaled ascent of 15, the baseline is 100 - 5 - 15 =
    // 80.
    const float firstBaseline = blockTop - (lineHeight - glyphHeight) / 2 - metric_.ascent() * renderedSize_;
    lines_.clear();
    lines_.reserve(spans.size());
    for (const LineSpan& span : spans) {
        const float lineWidth = metric_.length(span.units, renderedSize_);
        float left = 0;
        if (hAlignment_ == TextHAlignment::Centre) left = (content.width - lineWidth) / 2;
        if (hAlignment_ == TextHAlignment::Right) left = content.width - lineWidth;
        // The line is not yet added, so lines_.size() is its index, and each later line sits one
        // line height lower.
        const float baseline = firstBaseline - static_cast<float>(lines_.size()) * lineHeight;
        lines_.push_back({text.substr(span.begin, span.end - span.begin), {left, baseline}, lineWidth});
    }
}

}  // namespace engine
