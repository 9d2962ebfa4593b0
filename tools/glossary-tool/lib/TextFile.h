#pragma once

#include <QString>
#include <QStringList>

namespace glossary::tool {

// The path that stands for standard input, and how problems name it.
inline const QString StandardInputPath = QStringLiteral("-");
QString SourceName(const QString& path);

// The lines of a UTF-8 text file of an edition: a leading byte-order mark is dropped, CRLF
// and LF line ends are both accepted, and one final line end does not make an extra line.
// Throws EditionSourceError naming the file and line when the file cannot be read or a line
// is not valid UTF-8.
QStringList ReadUtf8Lines(const QString& path);

// The whole file as text, with the same checks; line ends are kept. StandardInputPath reads
// standard input to its end.
QString ReadUtf8Text(const QString& path);

} // namespace glossary::tool
