#pragma once

#include <QString>

namespace glossary {

// The part of a dropped or given text that goes into the search box: its first MaxLength UTF-16
// units, untrimmed. A character written as a surrogate pair is never cut in two: when the
// cut would fall inside one, the whole pair is left out, so the box never holds half a
// character.
QString droppedSearchText(const QString& dropped, int maxLength);

} // namespace glossary
