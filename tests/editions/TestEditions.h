#pragma once

#include "edition/Edition.h"

namespace glossary::editions {

// Without a key, one language, EmptySearchMode "b".
const Edition& plainOneLanguageEdition();

// Without a key, one language, with notes, compact layout.
const Edition& notesOneLanguageEdition();

} // namespace glossary::editions
