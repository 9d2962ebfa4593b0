#pragma once

#include <QString>

namespace glossary {

// Reads pairs of hexadecimal digits (either case) and returns one character per pair with
// that code, U+0000 to U+00FF. A last lone digit gives one more character of its own value.
QString HexToString(const QString& text);

} // namespace glossary
