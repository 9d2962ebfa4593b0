#pragma once

#include "text/LetterRules.h"

#include <QColor>
#include <QFlags>
#include <QString>
#include <QTextDocument>

class QTextEdit;

namespace glossary {

// The font styles a mark sets; those not in the set are switched off.
enum class FontStyle {
    Bold = 0x1,
    Italic = 0x2,
    Underline = 0x4,
    StrikeOut = 0x8,
};
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// How MarkAllWords looks for the word.
struct MarkSearch {
    // Only QTextDocument::FindWholeWords and FindCaseSensitively are meaningful here.
    QTextDocument::FindFlags aOptions;
    // 0-based position of the text where the search begins.
    int startFrom = 0;
    // Also marks the word written with or without the accents of the folding table.
    bool ignoreAccents = false;
    // The letters the edition folds when accents are ignored; nothing for the basic ones.
    const LetterRules* letters = nullptr;
};

// Gives every occurrence of TheWord in RE, from the start position on, the colour Color and
// exactly the styles Style. Each search starts one character after the previous find, so
// overlapping occurrences are each marked. With accents ignored, each mark covers the
// characters that matched, even where folding changed the text's length. The selection of
// RE is left on the last mark, and unchanged when nothing was marked.
void MarkAllWords(QTextEdit& re, const QString& theWord, const QColor& color, FontStyles style,
                  const MarkSearch& search);

} // namespace glossary
