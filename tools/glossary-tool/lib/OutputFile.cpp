#include "OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace glossary::tool {

namespace {

bool holdsContent(const QString& path, const std::string& content) {
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = existing.readAll();
    return bytes.size() == static_cast<qsizetype>(content.size()) &&
           std::equal(content.begin(), content.end(), bytes.begin());
}

} // namespace

bool WriteFileIfChanged(const QString& path, const std::string& content, QString& failure) {
    if (holdsContent(path, content)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        failure = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file and renames it over the target on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !file.commit()) {
        failure = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace glossary::tool
