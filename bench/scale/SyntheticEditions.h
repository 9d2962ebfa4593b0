#pragma once

// The generated editions the scaling benchmarks measure, compiled from glossary-tool synth
// output in the build tree; the 100,000-pair one only with GLOSSARY_BENCH_100K.

#include "edition/CompiledEdition.h"

namespace glossary::editions {

// glossary-tool defines each as glossary_<symbol>.
const Edition& glossary_synth1k();
const Edition& glossary_synth10k();
const Edition& glossary_synth50k();

inline const Edition& synth1k() {
    return glossary_synth1k();
}
inline const Edition& synth10k() {
    return glossary_synth10k();
}
inline const Edition& synth50k() {
    return glossary_synth50k();
}
#ifdef GLOSSARY_BENCH_100K
const Edition& glossary_synth100k();
inline const Edition& synth100k() {
    return glossary_synth100k();
}
#endif

} // namespace glossary::editions
