#pragma once

#include "edition/Edition.h"

namespace glossary::editions {

// Defined by the source glossary-tool writes from the GLOSSARY_EDITION folder at build time
// (symbol compiledEdition).
const Edition& glossary_compiledEdition();

// The edition the program is built with.
inline const Edition& compiledEdition() {
    return glossary_compiledEdition();
}

} // namespace glossary::editions
