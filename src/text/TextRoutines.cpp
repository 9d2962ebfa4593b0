/*
 * Cuts, searches, folds, trims and lower-cases UTF-16 text for the rest of the program, keeping no
 * state between calls. Both whole-text foldings first look for a character that folds and leave
 * the text alone when there is none. The in-place folding overwrites characters while each
 * replacement is one code unit, and hands over to the copying one at the first that is not.
 * Cutting at a bracket builds on the 1-based search, whose 0 means "not found".
 */
#include "text/TextRoutines.h"

#include "text/LocaleLowerCase.h"

#include <QLocale>
#include <array>
#include <cstddef>
#include <optional>

namespace glossary {

namespace {

// Every folded character lies at or above U+00C0, so most text is passed over with one
// comparison per character.
qsizetype firstFoldablePosition(const QString& text, const LetterRules& letters) {
    const QChar* chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        // The cheap range check comes first, so the table is looked up only for characters that
        // pass it.
        if (LetterRules::mayFold(c) && letters.foldingOf(c)) {
            return i;
        }
    }
    return -1;
}

bool isTrimmable(QChar c) {
    return c.unicode() <= 0x0020;
}

} // namespace

QString StrLeft(const QString& text, std::uint16_t count) {
    // The comparison also guards first(), which must not be asked for more characters than the
    // text has.
    return count >= text.size() ? text : text.first(count);
}

bool StrContains(QStringView text, QStringView findText) {
    // Qt finds an empty text inside any other, so the empty check is what makes an empty FindText
    // give false.
    return !text.isEmpty() && !findText.isEmpty() && text.contains(findText, Qt::CaseSensitive);
}

int StrPosition(QStringView text, QStringView findText) {
    if (text.isEmpty() || findText.isEmpty()) {
        return 0;
    }
    // indexOf gives -1 for no match, which the + 1 turns into 0; a match at index 0 becomes
    // position 1.
    return static_cast<int>(text.indexOf(findText, 0, Qt::CaseSensitive) + 1);
}

QString FoldAccents(const QString& text, const LetterRules& letters) {
    const qsizetype firstFoldable = firstFoldablePosition(text, letters);
    if (firstFoldable < 0) {
        return text;
    }
    QString folded;
    // Eight spare units leave room for a few two-letter replacements; with more of them the string
    // just grows again.
    folded.reserve(text.size() + 8);
    folded.append(QStringView(text).first(firstFoldable));
    for (qsizetype i = firstFoldable; i < text.size(); ++i) {
        appendFolded(folded, text.at(i), letters);
    }
    return folded;
}

void appendFolded(QString& text, QChar character, const LetterRules& letters) {
    const std::optional<std::u16string_view> replacement = letters.foldingOf(character.unicode());
    if (replacement) {
        text.append(QStringView(*replacement));
    } else {
        text.append(character);
    }
}

void foldAccentsInPlace(QString& text, const LetterRules& letters) {
    const qsizetype firstFoldable = firstFoldablePosition(text, letters);
    if (firstFoldable < 0) {
        return;
    }
    QChar* chars = text.data(); // the one detach, when the text is shared
    for (qsizetype i = firstFoldable; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        const std::optional<std::u16string_view> replacement =
            LetterRules::mayFold(c) ? letters.foldingOf(c) : std::nullopt;
        if (!replacement) {
            continue;
        }
        // FoldAccents scans the partly folded text again from its start and assigns a new string,
        // after which chars no longer points into the text; hence the immediate return.
        if (replacement->size() != 1) {
            text = FoldAccents(text, letters); // the text grows: the characters folded so far stay
            return;
        }
        chars[i] = QChar(replacement->front());
    }
}

QString RemoveBracketed(const QString& text) {
    const int p = StrPosition(text, u"(");
    // Covers both 0, no bracket, and 1, a bracket in front. For "motore (x)" p is 8 and the first
    // 7 characters remain, the space included.
    if (p < 2) {
        return text;
    }
    // Cut directly rather than through StrLeft's 16-bit count, which would wrap on a
    // bracket beyond the 65,536th character.
    return text.first(p - 1);
}

QString trimControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text.at(begin))) {
        ++begin;
    }
    // For a text of nothing but trimmable characters begin has already reached end, so this loop
    // does not run and the result is empty.
    while (end > begin && isTrimmable(text.at(end - 1))) {
        --end;
    }
    if (begin == 0 && end == text.size()) {
        return text;
    }
    return text.sliced(begin, end - begin);
}

QString asciiLowerCase(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'A' && c <= u'Z') {
            // Only this write detaches the string, so a text without capitals keeps sharing the
            // caller's buffer.
            text[i] = QChar(static_cast<char16_t>(c + (u'a' - u'A')));
        }
    }
    return text;
}

} // namespace glossary
