#pragma once

#include "text/LetterRules.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace glossary {

// The small text routines shared by the full search, browsing, the results list and the
// notes pane. Texts are UTF-16; counts and positions are in code units, positions 1-based.

// The first Count characters of Text, or the whole text when it is shorter.
QString StrLeft(const QString& text, std::uint16_t count);

// True when FindText occurs in Text (exact code units); false when either is empty.
bool StrContains(QStringView text, QStringView findText);

// The 1-based position of the first occurrence of FindText in Text; 0 when there is none or
// when either is empty.
int StrPosition(QStringView text, QStringView findText);

// Text with the accents of the edition's letters folded; by default the 29-row table of
// Italian and English. Returns the input itself, without copying its characters, when none
// of the folded characters occurs in it.
QString FoldAccents(const QString& text, const LetterRules& letters = LetterRules::basic());

// Appends one character to Text as the folding gives it: its replacement, or itself.
void appendFolded(QString& text, QChar character,
                  const LetterRules& letters = LetterRules::basic());

// The same folding applied to Text itself; it reuses the text's buffer unless the text grows
// ("æ", "œ" and "ß" fold to two letters).
void foldAccentsInPlace(QString& text, const LetterRules& letters = LetterRules::basic());

// Text without a trailing bracketed part: everything before the first "(", a space before it
// kept. Text without "(", or beginning with it, comes back unchanged.
QString RemoveBracketed(const QString& text);

// Text without leading and trailing characters from U+0000 to U+0020; inner ones stay.
QString trimControls(const QString& text);

// Text with only "A" to "Z" turned into "a" to "z"; accented letters stay as they are.
QString asciiLowerCase(QString text);

} // namespace glossary
