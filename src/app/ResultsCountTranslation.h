#pragma once

#include "edition/InterfaceStrings.h"

#include <QString>

namespace glossary {

// Translates the results count label from one interface to the other: the no-match text and
// the count words ("matches" before "match", so a plural is never translated as the singular
// plus a left-over ending), every occurrence, ignoring case. A search text quoted in the label
// (everything from the first double quote on) is what the user typed and is kept as it is.
QString TranslateResultsCount(const QString& label, const InterfaceStrings& from,
                              const InterfaceStrings& to);

} // namespace glossary
