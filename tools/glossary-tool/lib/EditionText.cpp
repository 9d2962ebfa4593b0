/*
 * Walks a text once by UTF-16 code unit and describes the first fault met, or returns nothing.
 * Length is tested before the walk, so an overlong text is reported as such whatever else it
 * holds.
 */
#include "EditionText.h"

#include "PrintableText.h"

namespace glossary::tool {

namespace {

// 0x1F, 0x7F and 0x9F count as controls; 0x20 and 0xA0 do not.
bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}

QString unitName(char16_t unit) {
    return printableText(QStringView(&unit, 1));
}

} // namespace

std::optional<QString> editionTextProblem(QStringView text, qsizetype maxLength,
                                          LineBreaks breaks) {
    if (text.size() > maxLength) {
        return QStringLiteral("too long: %1 UTF-16 code units, at most %2")
            .arg(text.size())
            .arg(maxLength);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Counted from 1 in code units: a tab after one surrogate pair is at position 3.
        const qsizetype position = i + 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Skips the low half, which the next round would report as unpaired.
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            return QStringLiteral("holds an unpaired surrogate %1 at position %2, which is no "
                                  "Unicode character")
                .arg(unitName(unit))
                .arg(position);
        } else if (breaks == LineBreaks::AsCrLf && unit == u'\r' && i + 1 < text.size() &&
                   text[i + 1] == u'\n') {
            // Skips the LF, which alone would be reported as a control character.
            ++i;
        } else if (isControl(unit)) {
            return QStringLiteral("holds the control character %1 at position %2%3")
                .arg(unitName(unit))
                .arg(position)
                .arg(breaks == LineBreaks::AsCrLf && (unit == u'\r' || unit == u'\n')
                         ? QStringLiteral(" (a line break must be CR LF)")
                         : QString());
        }
    }
    return std::nullopt;
}

} // namespace glossary::tool
