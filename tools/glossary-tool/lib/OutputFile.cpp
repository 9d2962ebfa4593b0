#include "OutputFile.h"

#include "DeferredInterruption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace glossary::tool {

namespace {

// Reads no more than the new content's size, and only from a regular file.
bool holdsContent(const QFileInfo& info, const std::string& content) {
    if (!info.isFile() || info.size() != static_cast<qint64>(content.size())) {
        return false;
    }
    QFile existing(info.filePath());
    if (!existing.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = existing.read(static_cast<qint64>(content.size()) + 1);
    return bytes.size() == static_cast<qsizetype>(content.size()) &&
           std::equal(content.begin(), content.end(), bytes.begin());
}

} // namespace

QString ReasonOf(const QFileDevice& file) {
    // Some failures leave Qt's own message at "Unknown error"; the system's is then the one
    // that tells.
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? qt_error_string()
                                                                        : reason;
}

std::optional<QString> ReplaceableFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        return QStringLiteral("%1 is a symbolic link; the tool replaces only a regular file, "
                              "never what a link points to")
            .arg(path);
    }
    if (info.exists() && !info.isFile()) {
        return QStringLiteral("%1 exists and is not a regular file; it is left alone").arg(path);
    }
    return std::nullopt;
}

bool WriteFileIfChanged(const QString& path, const std::string& content, QString& failure) {
    if (const std::optional<QString> problem = ReplaceableFileProblem(path)) {
        failure = *problem;
        return false;
    }
    const QFileInfo info(path);
    if (holdsContent(info, content)) {
        return true;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        failure = QStringLiteral("cannot create the folder of %1: %2").arg(path, qt_error_string());
        return false;
    }
    // Declared before the file, so that a failed file's temporary is gone before an
    // interruption that came meanwhile takes effect.
    const DeferredInterruption deferred;
    // QSaveFile writes to a temporary file and renames it over the target on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !file.commit()) {
        failure = QStringLiteral("cannot write %1: %2").arg(path, ReasonOf(file));
        return false;
    }
    return true;
}

} // namespace glossary::tool
