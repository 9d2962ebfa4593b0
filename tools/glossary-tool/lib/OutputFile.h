#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>
#include <string>

namespace glossary::tool {

// Puts content at path: written to a temporary file in the same folder and moved into place
// only when complete, and not touched at all when the file already holds exactly this
// content, so that builds depending on it stay incremental. Returns false with a reason when
// the file cannot be written; nothing partial is left behind.
// Refuses a symbolic link, folder or special file at path.
bool WriteFileIfChanged(const QString& path, const std::string& content, QString& failure);

// Why a file could not be read or written, in the system's words.
QString ReasonOf(const QFileDevice& file);

// Why the tool must not replace what is at path (a symbolic link, a folder, a device or
// pipe), or nothing when it is absent or a regular file.
std::optional<QString> ReplaceableFileProblem(const QString& path);

} // namespace glossary::tool
