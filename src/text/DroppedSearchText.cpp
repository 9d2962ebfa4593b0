#include "text/DroppedSearchText.h"

namespace glossary {

QString DroppedSearchText(const QString& Dropped, int MaxLength) {
    if (MaxLength <= 0) {
        return {};
    }
    if (Dropped.size() <= MaxLength) {
        return Dropped;
    }
    qsizetype cut = MaxLength;
    if (Dropped.at(cut - 1).isHighSurrogate() && Dropped.at(cut).isLowSurrogate()) {
        --cut;
    }
    return Dropped.first(cut);
}

} // namespace glossary
