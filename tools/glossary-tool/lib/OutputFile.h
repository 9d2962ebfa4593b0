#pragma once

#include <QString>
#include <string>

namespace glossary::tool {

// Puts content at path: written to a temporary file in the same folder and moved into place
// only when complete, and not touched at all when the file already holds exactly this
// content, so that builds depending on it stay incremental. Returns false with a reason when
// the file cannot be written; nothing partial is left behind.
bool WriteFileIfChanged(const QString& path, const std::string& content, QString& failure);

} // namespace glossary::tool
