#include "OutputFile.h"

#include "DeferredInterruption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>

#ifndef _WIN32
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

bool beginsWith(const QString& path, QByteArrayView mark) {
    QFile existing(path);
    return existing.open(QIODevice::ReadOnly) && existing.read(mark.size()) == mark;
}

#ifndef _WIN32

QString systemReason(int error) {
    return qt_error_string(error);
}

// The mode a file or folder made now would get: what open and mkdir ask for, less the umask.
mode_t newMode(bool isFolder) {
    const mode_t mask = umask(0);
    umask(mask);
    return (isFolder ? 0777 : 0666) & ~mask;
}

bool syncFolderOf(const QString& path) {
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
    ::close(folder);
    return synced;
}

// Written to a temporary file beside path, flushed to the disk, given the replaced file's
// owner and mode, then renamed over it: the file at path is always the old one or the new one.
bool replaceAtomically(const QString& path, const std::string& content, QString& failure) {
    const QFileInfo info(path);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral("-XXXXXX"));
    if (!file.open() ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !file.flush()) {
        failure = QStringLiteral("cannot write %1: %2").arg(path, reasonOf(file));
        return false;
    }
    if (!takeOverOwnership(file.handle(), path, false, failure) ||
        !syncToDisk(file.handle(), path, failure)) {
        return false;
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        failure = QStringLiteral("cannot write %1: %2").arg(path, systemReason(errno));
        return false;
    }
    file.setAutoRemove(false);
    if (!syncFolderOf(path)) {
        failure = QStringLiteral("%1 is written, but its folder could not be flushed to the "
                                 "disk: %2")
                      .arg(path, systemReason(errno));
        return false;
    }
    return true;
}

#else

// QSaveFile writes to a temporary file and moves it over the target on commit.
bool replaceAtomically(const QString& path, const std::string& content, QString& failure) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !file.commit()) {
        failure = QStringLiteral("cannot write %1: %2").arg(path, reasonOf(file));
        return false;
    }
    return true;
}

#endif

} // namespace

QString reasonOf(const QFileDevice& file) {
    // Some failures leave Qt's own message at "Unknown error"; the system's is then the one
    // that tells.
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? qt_error_string()
                                                                        : reason;
}

std::optional<QString> replaceableFileProblem(const QString& path) {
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

MadeFolders::~MadeFolders() {
    std::for_each(m_made.rbegin(), m_made.rend(), [](const QString& path) { QDir().rmdir(path); });
}

bool MadeFolders::make(const QString& path, QString& failure) {
    QStringList missing;
    for (QFileInfo folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
         !folder.exists() && !folder.isSymLink() && !folder.isRoot();
         folder = QFileInfo(folder.absolutePath())) {
        missing.prepend(folder.absoluteFilePath());
    }
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder)) {
            failure = QStringLiteral("%1: %2").arg(folder, qt_error_string());
            return false;
        }
        m_made.append(folder);
    }
    if (!QFileInfo(path).isDir()) {
        failure = QStringLiteral("%1 is not a folder").arg(path);
        return false;
    }
    return true;
}

bool syncToDisk([[maybe_unused]] int handle, [[maybe_unused]] const QString& path,
                [[maybe_unused]] QString& failure) {
#ifndef _WIN32
    if (::fsync(handle) != 0) {
        failure = QStringLiteral("cannot flush %1 to the disk: %2").arg(path, systemReason(errno));
        return false;
    }
#endif
    // On Windows a QFile opened by name has no C library descriptor to flush; QSaveFile (build
    // and import) flushes its file itself before moving it into place.
    return true;
}

bool takeOverOwnership([[maybe_unused]] int handle, [[maybe_unused]] const QString& replacedPath,
                       [[maybe_unused]] bool isFolder, [[maybe_unused]] QString& failure) {
#ifndef _WIN32
    struct stat replaced {};
    if (::lstat(QFile::encodeName(replacedPath).constData(), &replaced) != 0) {
        if (::fchmod(handle, newMode(isFolder)) == 0) {
            return true;
        }
    } else if ((replaced.st_uid == ::geteuid() && replaced.st_gid == ::getegid()) ||
               ::fchown(handle, replaced.st_uid, replaced.st_gid) == 0) {
        if (::fchmod(handle, replaced.st_mode & 07777) == 0) {
            return true;
        }
    }
    failure = QStringLiteral("cannot give the new %1 the owner and mode of %2: %3; it is left "
                             "alone")
                  .arg(isFolder ? QStringLiteral("folder") : QStringLiteral("file"), replacedPath,
                       systemReason(errno));
    return false;
#else
    return true;
#endif
}

bool writeFileIfChanged(const QString& path, const std::string& content, QString& failure,
                        QByteArrayView ownMark) {
    if (const std::optional<QString> problem = replaceableFileProblem(path)) {
        failure = *problem;
        return false;
    }
    const QFileInfo info(path);
    if (holdsContent(info, content)) {
        return true;
    }
    if (!ownMark.isEmpty() && info.exists() && !beginsWith(path, ownMark)) {
        failure = QStringLiteral("%1 was not written by glossary-tool (it does not begin with "
                                 "\"%2\"); it is left alone")
                      .arg(path, QString::fromUtf8(ownMark).trimmed());
        return false;
    }
    // Declared first, so that a failed file's temporary and the folders made for it are gone
    // before an interruption that came meanwhile takes effect.
    const DeferredInterruption deferred;
    MadeFolders folders;
    if (!folders.make(info.absolutePath(), failure)) {
        failure = QStringLiteral("cannot create the folder of %1: %2").arg(path, failure);
        return false;
    }
    if (!replaceAtomically(path, content, failure)) {
        return false;
    }
    folders.keep();
    return true;
}

} // namespace glossary::tool
