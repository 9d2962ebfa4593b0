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
qsizetype FirstFoldablePosition(const QString& Text, const LetterRules& Letters) {
    const QChar* chars = Text.constData();
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (LetterRules::MayFold(c) && Letters.FoldingOf(c)) {
            return i;
        }
    }
    return -1;
}

bool IsTrimmable(QChar c) {
    return c.unicode() <= 0x0020;
}

} // namespace

QString StrLeft(const QString& Text, std::uint16_t Count) {
    return Count >= Text.size() ? Text : Text.first(Count);
}

bool StrContains(QStringView Text, QStringView FindText) {
    return !Text.isEmpty() && !FindText.isEmpty() && Text.contains(FindText, Qt::CaseSensitive);
}

int StrPosition(QStringView Text, QStringView FindText) {
    if (Text.isEmpty() || FindText.isEmpty()) {
        return 0;
    }
    return static_cast<int>(Text.indexOf(FindText, 0, Qt::CaseSensitive) + 1);
}

QString FoldAccents(const QString& Text, const LetterRules& Letters) {
    const qsizetype firstFoldable = FirstFoldablePosition(Text, Letters);
    if (firstFoldable < 0) {
        return Text;
    }
    QString folded;
    folded.reserve(Text.size() + 8);
    folded.append(QStringView(Text).first(firstFoldable));
    for (qsizetype i = firstFoldable; i < Text.size(); ++i) {
        AppendFolded(folded, Text.at(i), Letters);
    }
    return folded;
}

void AppendFolded(QString& Text, QChar Character, const LetterRules& Letters) {
    const std::optional<std::u16string_view> replacement = Letters.FoldingOf(Character.unicode());
    if (replacement) {
        Text.append(QStringView(*replacement));
    } else {
        Text.append(Character);
    }
}

void FoldAccentsInPlace(QString& Text, const LetterRules& Letters) {
    const qsizetype firstFoldable = FirstFoldablePosition(Text, Letters);
    if (firstFoldable < 0) {
        return;
    }
    QChar* chars = Text.data(); // the one detach, when the text is shared
    for (qsizetype i = firstFoldable; i < Text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        const std::optional<std::u16string_view> replacement =
            LetterRules::MayFold(c) ? Letters.FoldingOf(c) : std::nullopt;
        if (!replacement) {
            continue;
        }
        if (replacement->size() != 1) {
            Text = FoldAccents(Text, Letters); // the text grows: the characters folded so far stay
            return;
        }
        chars[i] = QChar(replacement->front());
    }
}

QString RemoveBracketed(const QString& strText) {
    const int p = StrPosition(strText, u"(");
    if (p < 2) {
        return strText;
    }
    // Cut directly rather than through StrLeft's 16-bit count, which would wrap on a
    // bracket beyond the 65,536th character.
    return strText.first(p - 1);
}

QString TrimControls(const QString& Text) {
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && IsTrimmable(Text.at(begin))) {
        ++begin;
    }
    while (end > begin && IsTrimmable(Text.at(end - 1))) {
        --end;
    }
    if (begin == 0 && end == Text.size()) {
        return Text;
    }
    return Text.sliced(begin, end - begin);
}

QString AsciiLowerCase(QString Text) {
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text.at(i).unicode();
        if (c >= u'A' && c <= u'Z') {
            Text[i] = QChar(static_cast<char16_t>(c + (u'a' - u'A')));
        }
    }
    return Text;
}

} // namespace glossary
