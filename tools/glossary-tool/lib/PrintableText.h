#pragma once

#include <QString>
#include <QStringView>
#include <string>

namespace glossary::tool {

// A text as it may be shown on a terminal: control characters (C0, DEL, C1), the
// bidirectional embedding, override and isolate controls and unpaired surrogates are written
// as \uXXXX, so that data can neither move the cursor, change the title or colours, nor turn
// the line around. Everything else is kept as it is.
QString printableText(QStringView text);

// The same, as UTF-8 for a standard stream.
std::string printableUtf8(QStringView text);

} // namespace glossary::tool
