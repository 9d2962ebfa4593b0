#include "presentation/MarkAllWords.h"

#include "text/FoldedText.h"
#include "text/TextRoutines.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <optional>

namespace glossary {

namespace {

QTextCharFormat markFormat(const QColor& color, FontStyles style) {
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight(style.testFlag(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(FontStyle::Italic));
    format.setFontUnderline(style.testFlag(FontStyle::Underline));
    format.setFontStrikeOut(style.testFlag(FontStyle::StrikeOut));
    return format;
}

// A found span of the searched text: [first, end).
struct Found {
    qsizetype first;
    qsizetype end;
};

std::optional<Found> findFrom(const QTextDocument& document, const QString& word, qsizetype start,
                              QTextDocument::FindFlags options) {
    const QTextCursor found = document.find(word, static_cast<int>(start), options);
    if (found.isNull()) {
        return std::nullopt;
    }
    return Found{found.selectionStart(), found.selectionEnd()};
}

} // namespace

void MarkAllWords(QTextEdit& re, const QString& theWord, const QColor& color, FontStyles style,
                  const MarkSearch& search) {
    if (theWord.isEmpty()) {
        return;
    }
    QTextDocument& shown = *re.document();
    const QTextDocument::FindFlags options =
        search.aOptions & (QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);

    // Accents are ignored by searching a folded copy; the copy's positions are taken back to
    // the shown text through the folding's position map.
    std::optional<FoldedText> folded;
    QTextDocument foldedDocument;
    QString word = theWord;
    qsizetype start = search.startFrom;
    if (search.ignoreAccents) {
        const LetterRules& letters = search.letters ? *search.letters : LetterRules::basic();
        folded.emplace(shown.toPlainText(), letters);
        foldedDocument.setPlainText(folded->text());
        word = FoldAccents(theWord, letters);
        start = folded->foldedPosition(start);
    }
    const QTextDocument& searched = folded ? foldedDocument : shown;

    const QTextCharFormat format = markFormat(color, style);
    QTextCursor lastMark;
    // Each search runs to the end of the notes. A range of the start plus the summed lengths of
    // the laid-out lines, which leave the line breaks out, would stop short of the last
    // characters of notes with many lines and leave their occurrences unmarked.
    while (const std::optional<Found> found = findFrom(searched, word, start, options)) {
        Found mark = *found;
        if (folded) {
            const FoldedText::Span span = folded->originalSpan(mark.first, mark.end - mark.first);
            mark = {span.first, span.end};
        }
        lastMark = QTextCursor(&shown);
        lastMark.setPosition(static_cast<int>(mark.first));
        lastMark.setPosition(static_cast<int>(mark.end), QTextCursor::KeepAnchor);
        lastMark.mergeCharFormat(format);
        start = found->first + 1;
    }
    if (!lastMark.isNull()) {
        re.setTextCursor(lastMark);
    }
}

} // namespace glossary
