#pragma once

#include <QString>

namespace glossary {

// Replaces what the clipboard holds with Text, as plain Unicode text.
void CopyPlainText(const QString& Text);

} // namespace glossary
