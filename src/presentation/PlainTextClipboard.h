#pragma once

#include <QString>

namespace glossary {

// Replaces what the clipboard holds with Text, as plain Unicode text.
void copyPlainText(const QString& text);

} // namespace glossary
