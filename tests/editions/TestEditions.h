#pragma once

#include "edition/Edition.h"

namespace glossary::editions {

// Defined by the sources glossary-tool writes from the folders of tests/editions, one for each
// symbol given in CMakeLists.txt.
const Edition& glossary_itEnEdition();
const Edition& glossary_plainOneLanguageEdition();
const Edition& glossary_notesEdition();
const Edition& glossary_notesOneLanguageEdition();
const Edition& glossary_edge_Cases_9();
const Edition& glossary_x();

// editions/it-en, this program's Italian-English edition.
inline const Edition& itEnEdition() {
    return glossary_itEnEdition();
}

// Without a key, one language, EmptySearchMode "b".
inline const Edition& plainOneLanguageEdition() {
    return glossary_plainOneLanguageEdition();
}

// With a key, two languages, searchable notes (some with line breaks, characters above
// U+00FF and a surrogate pair).
inline const Edition& notesEdition() {
    return glossary_notesEdition();
}

// Without a key, one language, with notes, compact layout.
inline const Edition& notesOneLanguageEdition() {
    return glossary_notesOneLanguageEdition();
}

// The longest texts and every kind of character the tool accepts, with a key and without.
inline const Edition& edgeCases9() {
    return glossary_edge_Cases_9();
}
inline const Edition& x() {
    return glossary_x();
}

} // namespace glossary::editions
