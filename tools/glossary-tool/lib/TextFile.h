#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace glossary::tool {

// The path that stands for standard input, and how problems name it.
inline const QString StandardInputPath = QStringLiteral("-");
QString sourceName(const QString& path);

// The bytes of an input file, or of standard input for StandardInputPath ("./-" names a file
// called "-"). Only a regular file (or a link to one) that can be read to its end without
// waiting is read, never a folder, device, pipe or kernel file, and at most maxBytes bytes:
// anything larger is refused before it is read. Throws EditionSourceError naming the file.
QByteArray readInputBytes(const QString& path, qint64 maxBytes);

// Calls take(lineNumber, text) for each line of UTF-8 bytes read from path: a leading
// byte-order mark is dropped (a U+FEFF anywhere else is text), CRLF and LF line ends are both
// accepted, and one final line end does not make an extra line. Throws EditionSourceError
// naming the file and line when a line is not valid UTF-8.
void forEachUtf8Line(const QString& path, QByteArrayView bytes,
                     const std::function<void(int lineNumber, QString text)>& take);

// The lines of a UTF-8 text file of at most maxBytes bytes, as above.
QStringList readUtf8Lines(const QString& path, qint64 maxBytes);

// The whole file as text, with the same checks; line ends become LF.
QString readUtf8Text(const QString& path, qint64 maxBytes);

} // namespace glossary::tool
