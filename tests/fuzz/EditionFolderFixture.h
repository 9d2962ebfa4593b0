#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

namespace glossary::fuzz {

// A temporary edition folder that one fuzzed file is written into before each run; the other
// files stay those of a valid test edition.
class EditionFolderFixture {
public:
    EditionFolderFixture() {
        const QDir valid(QStringLiteral(FUZZ_VALID_EDITION_DIR));
        for (const char* name : {"edition.json", "key.json", "glossary.tsv"}) {
            QFile source(valid.filePath(QLatin1String(name)));
            if (source.open(QIODevice::ReadOnly)) {
                m_valid.insert(QLatin1String(name), source.readAll());
            }
            restore(name);
        }
    }

    // Puts the valid test edition's file back.
    void restore(const char* name) const { write(name, m_valid.value(QLatin1String(name))); }

    QString pathOf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    void write(const char* name, const QByteArray& content) const {
        QFile file(pathOf(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(content);
        }
    }

    static QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
        return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    // True when Message reads "Path:line: problem" with a line from 0 (the whole file) to one
    // past the content's last line.
    static bool namesFileAndLine(const QString& message, const QString& path,
                                 const QByteArray& content) {
        if (!message.startsWith(path + QLatin1Char(':'))) {
            return false;
        }
        // "path:line: problem", or "path: problem" for the whole file.
        static const QRegularExpression LineAndProblem(QStringLiteral("^(?:(\\d+):)? \\S"));
        const QRegularExpressionMatch match =
            LineAndProblem.match(QStringView(message).sliced(path.size() + 1));
        return match.hasMatch() && match.captured(1).toLongLong() <= lineCountOf(content);
    }

    // Lines as the readers count them: XML also ends a line at a bare carriage return.
    static qsizetype lineCountOf(const QByteArray& content) {
        qsizetype lines = 1;
        for (qsizetype i = 0; i < content.size(); ++i) {
            const bool bareReturn =
                content[i] == '\r' && (i + 1 == content.size() || content[i + 1] != '\n');
            lines += content[i] == '\n' || bareReturn ? 1 : 0;
        }
        return lines;
    }

private:
    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_valid;
};

} // namespace glossary::fuzz
