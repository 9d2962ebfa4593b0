#pragma once

#include "edition/Edition.h"

namespace glossary::editions {

// editions/it-en, this program's Italian-English edition.
const Edition& itEnEdition();

// Without a key, one language, EmptySearchMode "b".
const Edition& plainOneLanguageEdition();

// With a key, two languages, searchable notes (some with line breaks, characters above
// U+00FF and a surrogate pair).
const Edition& notesEdition();

// Without a key, one language, with notes, compact layout.
const Edition& notesOneLanguageEdition();

// The longest texts and every kind of character the tool accepts, with a key and without.
const Edition& edge_Cases_9();
const Edition& x();

} // namespace glossary::editions
