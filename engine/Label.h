// The label: a node that shows a text in a TTF font or a system font.
#pragma once

#include <string>

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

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

/// A text. Nothing is drawn, so its size comes from one approximate metric, the same for every font:
/// each character (code point) advances 0.6 x the font size; a line is 1.2 x the font size high
/// unless a line height is set. With a non-zero width the text wraps at blanks to that width (a
/// word longer than the width keeps a line of its own); explicit line breaks always break.
///
/// Content size: each non-zero dimension as given, each zero one measured from the text (0 x 0 sizes
/// the label to its text); ResizeHeight takes the height of the wrapped text. Shrink lowers the
/// rendered size in steps of 0.5 (not below 1) until the text fits: within the width on one line
/// per explicit break when the height is 0, else wrapped within both.
///
/// A TTF file that cannot be loaded leaves the label in that font's name with the same metric, and
/// the font cache logs it once. Anchor defaults to the centre.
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
    /// False for a TTF file that could not be loaded.
    bool isFontLoaded() const { return fontLoaded_; }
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
    void setHorizontalAlignment(TextHAlignment hAlignment) { hAlignment_ = hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { vAlignment_ = vAlignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setOverflow(LabelOverflow overflow);
    LabelOverflow getOverflow() const { return overflow_; }
    /// The height of one line at the font size; 0 or less goes back to 1.2 x the font size.
    void setLineHeight(float lineHeight);
    float getLineHeight() const;
    /// The measured text block at the rendered size (before the dimensions apply).
    Size getTextSize() const { return textSize_; }
    /// Lines of the laid-out text.
    int getLineCount() const { return lineCount_; }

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
    void relayout();

    std::string text_;
    FontKind fontKind_ = FontKind::System;
    std::string fontName_;
    bool fontLoaded_ = true;
    float fontSize_ = 12.0f;
    float renderedSize_ = 12.0f;
    float lineHeight_ = 0.0f;  // 0: the default
    bool bold_ = false;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    LabelOverflow overflow_ = LabelOverflow::None;
    Size textSize_;
    int lineCount_ = 0;
    Colour4B textColour_{255, 255, 255, 255};
    Colour4B outlineColour_{0, 0, 0, 0};
    int outlineWidth_ = 0;
};

}  // namespace engine
