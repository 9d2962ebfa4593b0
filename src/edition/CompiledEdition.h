#pragma once

#include "edition/Edition.h"

namespace glossary::editions {

// The edition the program is built with (the GLOSSARY_EDITION folder, compiled in by
// glossary-tool at build time).
const Edition& compiledEdition();

} // namespace glossary::editions
