#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace glossary::tool {

// Puts content at path: written to a temporary file in the same folder, flushed to the disk
// and moved into place only when complete, and not touched at all when the file already holds
// exactly this content, so that builds depending on it stay incremental. A file it replaces
// keeps its owner, group and mode. When ownMark is given, an existing file is replaced only
// if it begins with it, so that a file the tool did not write is never overwritten. Returns
// false with a reason when the file cannot be written; nothing partial is left behind, nor
// any folder made for it. Refuses a symbolic link, folder or special file at path.
bool writeFileIfChanged(const QString& path, const std::string& content, QString& failure,
                        QByteArrayView ownMark = {});

// Why a file could not be read or written, in the system's words.
QString reasonOf(const QFileDevice& file);

// Why the tool must not replace what is at path (a symbolic link, a folder, a device or
// pipe), or nothing when it is absent or a regular file.
std::optional<QString> replaceableFileProblem(const QString& path);

// The folders a command makes on the way to its output, removed again (when empty) unless
// the command succeeds and keeps them.
class MadeFolders {
public:
    MadeFolders() = default;
    ~MadeFolders();
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

    // Makes path and every missing folder above it; false with the folder that could not be
    // made and the system's reason.
    bool make(const QString& path, QString& failure);
    void keep() { m_made.clear(); }

private:
    QStringList m_made; // outermost first
};

// Makes the data of a file written through handle reach the disk before it is renamed into
// place; false with the system's reason in failure. Nothing is done on Windows.
bool syncToDisk(int handle, const QString& path, QString& failure);

// Gives the file or folder open as handle the owner, group and mode of what is at
// replacedPath, or, with nothing there, the mode a new one gets under the umask; false with
// the system's reason (the owner cannot be kept when the tool runs as another user).
// Nothing is done on Windows, where a replacement takes its folder's permissions.
bool takeOverOwnership(int handle, const QString& replacedPath, bool isFolder, QString& failure);

} // namespace glossary::tool
