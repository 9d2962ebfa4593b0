#include "presentation/MarkAllWords.h"

#include "text/FoldedText.h"
#include "text/TextRoutines.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <optional>

namespace glossary {

namespace {

QTextCharFormat MarkFormat(const QColor& Color, FontStyles Style) {
    QTextCharFormat format;
    format.setForeground(Color);
    format.setFontWeight(Style.testFlag(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(Style.testFlag(FontStyle::Italic));
    format.setFontUnderline(Style.testFlag(FontStyle::Underline));
    format.setFontStrikeOut(Style.testFlag(FontStyle::StrikeOut));
    return format;
}

// A found span of the searched text: [first, end).
struct Found {
    qsizetype first;
    qsizetype end;
};

std::optional<Found> FindFrom(const QTextDocument& document, const QString& word, qsizetype start,
                              QTextDocument::FindFlags options) {
    const QTextCursor found = document.find(word, static_cast<int>(start), options);
    if (found.isNull()) {
        return std::nullopt;
    }
    return Found{found.selectionStart(), found.selectionEnd()};
}

} // namespace

void MarkAllWords(QTextEdit& RE, const QString& TheWord, const QColor& Color, FontStyles Style,
                  const MarkSearch& Search) {
    if (TheWord.isEmpty()) {
        return;
    }
    QTextDocument& shown = *RE.document();
    const QTextDocument::FindFlags options =
        Search.AOptions & (QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);

    // Accents are ignored by searching a folded copy; the copy's positions are taken back to
    // the shown text through the folding's position map.
    std::optional<FoldedText> folded;
    QTextDocument foldedDocument;
    QString word = TheWord;
    qsizetype start = Search.iStartFrom;
    if (Search.blnIgnoreAccents) {
        const LetterRules& letters = Search.Letters ? *Search.Letters : LetterRules::Basic();
        folded.emplace(shown.toPlainText(), letters);
        foldedDocument.setPlainText(folded->text());
        word = FoldAccents(TheWord, letters);
        start = folded->FoldedPosition(start);
    }
    const QTextDocument& searched = folded ? foldedDocument : shown;

    const QTextCharFormat format = MarkFormat(Color, Style);
    QTextCursor lastMark;
    // Each search runs to the end of the notes. A range of the start plus the summed lengths of
    // the laid-out lines, which leave the line breaks out, would stop short of the last
    // characters of notes with many lines and leave their occurrences unmarked.
    while (const std::optional<Found> found = FindFrom(searched, word, start, options)) {
        Found mark = *found;
        if (folded) {
            const FoldedText::Span span = folded->OriginalSpan(mark.first, mark.end - mark.first);
            mark = {span.first, span.end};
        }
        lastMark = QTextCursor(&shown);
        lastMark.setPosition(static_cast<int>(mark.first));
        lastMark.setPosition(static_cast<int>(mark.end), QTextCursor::KeepAnchor);
        lastMark.mergeCharFormat(format);
        start = found->first + 1;
    }
    if (!lastMark.isNull()) {
        RE.setTextCursor(lastMark);
    }
}

} // namespace glossary
