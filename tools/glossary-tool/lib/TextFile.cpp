#include "TextFile.h"

#include "EditionSourceError.h"
#include "Utf8.h"

#include <QFile>
#include <string_view>

namespace glossary::tool {

namespace {

QByteArray readBytesWithoutBom(const QString& path) {
    QFile file(path);
    const bool opened = path == StandardInputPath ? file.open(stdin, QIODevice::ReadOnly)
                                                  : file.open(QIODevice::ReadOnly);
    if (!opened) {
        throw EditionSourceError(
            SourceName(path), 0,
            QStringLiteral("cannot read the file: %1").arg(file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    return bytes;
}

QString decodeLine(const QString& path, int lineNumber, QByteArrayView bytes) {
    std::optional<QString> text =
        DecodeUtf8Strictly(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    if (!text) {
        throw EditionSourceError(SourceName(path), lineNumber, QStringLiteral("invalid UTF-8"));
    }
    return *std::move(text);
}

} // namespace

QString SourceName(const QString& path) {
    return path == StandardInputPath ? QStringLiteral("<standard input>") : path;
}

QStringList ReadUtf8Lines(const QString& path) {
    const QByteArray bytes = readBytesWithoutBom(path);
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) {
            end = bytes.size();
        }
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        const int lineNumber = static_cast<int>(lines.size()) + 1;
        lines.append(
            decodeLine(path, lineNumber, QByteArrayView(bytes).sliced(start, end - start)));
        start = next;
    }
    return lines;
}

QString ReadUtf8Text(const QString& path) {
    const QStringList lines = ReadUtf8Lines(path);
    return lines.join(QLatin1Char('\n'));
}

} // namespace glossary::tool
