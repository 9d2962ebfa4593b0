#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace glossary::tool {

// Decodes UTF-8 strictly: overlong forms, encoded surrogates, code points above U+10FFFF and
// truncated sequences are refused (no result) instead of being replaced silently.
std::optional<QString> decodeUtf8Strictly(std::string_view bytes);

} // namespace glossary::tool
