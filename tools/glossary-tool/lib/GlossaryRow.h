#pragma once

#include <QString>

namespace glossary::tool {

// One term pair of an edition's glossary source, with the source line it came from.
struct GlossaryRow {
    int line = 0;
    int pairId = 0;
    QString lang1;
    QString lang2;
    QString notes; // line breaks as CR LF
};

} // namespace glossary::tool
