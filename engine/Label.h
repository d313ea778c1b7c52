// The label: a node that shows a text in a TTF font or a system font.
#pragma once

#include <string>
#include <vector>

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/TextMetric.h"

namespace engine {

enum class TextHAlignment { Left, Centre, Right };
enum class TextVAlignment { Top, Centre, Bottom };

/// What a label does with a text larger than its dimensions.
enum class LabelOverflow {
    None,          ///< the text may spill out of the dimensions
    Clamp,         ///< the text is cut at the dimensions
    Shrink,        ///< the font shrinks until the text fits
    ResizeHeight,  ///< the height becomes that of the wrapped text
};

enum class FontKind { TrueType, System };

/// One laid-out line of a label.
struct LabelLine {
    std::u32string text;  ///< its code points, without the blank or line break it was broken at
    Vec2 origin;          ///< the left end of its baseline, in the label's own space
    float width = 0;      ///< the sum of its advances at the rendered size
};

/// A text, measured with the font its name maps to through the font cache (or, with no loadable
/// font, the fixed metric of TextMetric): each character advances by its font's advance times the
/// size; lines are the font's line spacing times the size apart unless a line height is set. With a
/// non-zero width the text wraps at blanks to that width (a word longer than the width keeps a line
/// of its own); explicit line breaks always break.
///
/// Content size: each non-zero dimension as given, each zero one measured from the text (0 x 0 sizes
/// the label to its text); ResizeHeight takes the height of the wrapped text. Shrink lowers the
/// rendered size in steps of 0.5 (not below 1) until the text fits: within the width on one line
/// per explicit break when the height is 0, else wrapped within both.
///
/// The lines sit in the content by the alignments: the block of lines at the top, centre or bottom,
/// each line at the left, centre or right; each baseline is centred in its line's height. A font
/// name the font cache cannot load leaves the label in that name with the system font's or the
/// fixed measures, logged once by the cache. Anchor defaults to the centre.
class Label : public Node {
public:
    /// A label in the TTF font file, owned by the release pool.
    static Label* withFont(const std::string& text, const std::string& fontFile, float fontSize,
                           Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                           TextVAlignment vAlignment = TextVAlignment::Top);
    /// A label in the named system font, owned by the release pool.
    static Label* withSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                 Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                                 TextVAlignment vAlignment = TextVAlignment::Top);

    Label();

    /// The set-ups; a font size that is not positive is a programmer error.
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    /// The text (UTF-8); the layout follows.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // Font ------------------------------------------------------------------------------------------
    /// Whether the label uses a TTF file or a system font.
    FontKind getFontKind() const { return fontKind_; }
    /// The TTF file name or the system font's name.
    const std::string& getFontName() const { return fontName_; }
    /// Whether the font name has its own font file and it loaded (false: the label measures with the
    /// system font or the fixed metric instead).
    bool isFontLoaded() const { return fontLoaded_; }
    /// What the label measures and draws with.
    const TextMetric& getMetric() const { return metric_; }
    /// Switches to the named system font, keeping the size.
    void setSystemFontName(const std::string& fontName);
    /// The size asked for, in points.
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    /// The size the text is shown at: the font size, or less after Shrink.
    float getRenderedFontSize() const { return renderedSize_; }
    void enableBold() { bold_ = true; }
    void disableBold() { bold_ = false; }
    bool isBold() const { return bold_; }

    // Layout ----------------------------------------------------------------------------------------
    /// 0 x 0 sizes the label to its text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setOverflow(LabelOverflow overflow);
    LabelOverflow getOverflow() const { return overflow_; }
    /// The height of one line at the font size; 0 or less goes back to the font's line spacing.
    void setLineHeight(float lineHeight);
    float getLineHeight() const;
    /// The measured text block at the rendered size (before the dimensions apply).
    Size getTextSize() const { return textSize_; }
    /// Lines of the laid-out text.
    int getLineCount() const { return static_cast<int>(lines_.size()); }
    /// The laid-out lines, top first, at the rendered size.
    const std::vector<LabelLine>& getLines() const { return lines_; }

    // Look ------------------------------------------------------------------------------------------
    /// The colour of the glyphs, alpha included.
    void setTextColour(Colour4B colour) { textColour_ = colour; }
    Colour4B getTextColour() const { return textColour_; }
    /// An outline of `width` units around the glyphs; the metric ignores it.
    void enableOutline(Colour4B colour, int width);
    void disableOutline() { outlineWidth_ = 0; }
    Colour4B getOutlineColour() const { return outlineColour_; }
    /// 0 when there is no outline.
    int getOutlineWidth() const { return outlineWidth_; }

private:
    bool initWith(FontKind kind, const std::string& text, const std::string& fontName, float fontSize,
                  Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
    void chooseFont();
    void relayout();

    std::string text_;
    FontKind fontKind_ = FontKind::System;
    std::string fontName_;
    bool fontLoaded_ = false;
    TextMetric metric_;
    float fontSize_ = 12.0f;
    float renderedSize_ = 12.0f;
    float lineHeight_ = 0.0f;  // 0: the default
    bool bold_ = false;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    LabelOverflow overflow_ = LabelOverflow::None;
    Size textSize_;
    std::vector<LabelLine> lines_;
    Colour4B textColour_{255, 255, 255, 255};
    Colour4B outlineColour_{0, 0, 0, 0};
    int outlineWidth_ = 0;
};

}  // namespace engine
