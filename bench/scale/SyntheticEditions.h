#pragma once

// The generated editions the scaling benchmarks measure, compiled from glossary-tool synth
// output in the build tree; the 100,000-pair one only with GLOSSARY_BENCH_100K.

#include "edition/CompiledEdition.h"

namespace glossary::editions {

const Edition& synth1k();
const Edition& synth10k();
const Edition& synth50k();
#ifdef GLOSSARY_BENCH_100K
const Edition& synth100k();
#endif

} // namespace glossary::editions
