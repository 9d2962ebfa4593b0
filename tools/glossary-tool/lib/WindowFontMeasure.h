#pragma once

#include <QRawFont>
#include <QString>
#include <optional>

namespace glossary::tool {

// The pixel sizes the window draws its texts at: the window font (Tahoma 8 points at 96 dots
// per inch) and the about panel's title. The window's skin sets the same sizes.
inline constexpr int WindowTextPixelSize = 11;
inline constexpr int AboutTitlePixelSize = 15;

// The room the window gives texts, in pixels, from its layout: a language name in a display-
// order button beside the name, the search button around its caption, and the about
// panel's title, which begins at 16 and must end where the description ends (58 + 252).
inline constexpr int LanguageNameMargin = 6;
inline constexpr int SearchButtonMargin = 20;
inline constexpr int AboutTitleRoom = 310 - 16;

// Measures texts in the font compiled into the window, as the design measured them: hinted
// to whole pixels across, which sets every glyph at least as wide as the window draws it
// with lighter hinting, so that a text measured here fits there.
class WindowFontMeasure {
public:
    // The window's font, or nothing with the reason when the tool holds none or no font
    // engine can be started.
    static std::optional<WindowFontMeasure> load(QString& problem);

    // A text's width in the window font.
    int textWidth(const QString& text) const { return widthIn(m_text, text); }

    // What a language name needs in a display-order button, and the search button for its
    // caption.
    int languageNameWidth(const QString& name) const {
        return textWidth(name) + LanguageNameMargin;
    }
    int searchButtonWidth(const QString& caption) const {
        return textWidth(caption) + SearchButtonMargin;
    }
    int aboutTitleWidth(const QString& title) const { return widthIn(m_title, title); }

private:
    explicit WindowFontMeasure(const QByteArray& fontData);
    static int widthIn(const QRawFont& font, const QString& text);

    QRawFont m_text;
    QRawFont m_title;
};

} // namespace glossary::tool
