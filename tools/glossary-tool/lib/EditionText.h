#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace glossary::tool {

// Whether a text may hold line breaks: notes and settings texts may, written CR LF as the
// program shows them; terms may not.
enum class LineBreaks { Refused, AsCrLf };

// What keeps a text out of an edition, phrased to follow its name ("lang1 term too long: ..."),
// or nothing. The text must fit maxLength UTF-16 code units, hold only Unicode scalar values
// (no unpaired surrogate, which no compiler takes in a string literal) and no control
// character but the CR LF pairs that breaks allows; raw control characters would reach the
// window and every terminal that shows the text.
std::optional<QString> editionTextProblem(QStringView text, qsizetype maxLength, LineBreaks breaks);

} // namespace glossary::tool
