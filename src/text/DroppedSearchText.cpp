/*
 * Cuts a text to a length in UTF-16 units without splitting a surrogate pair.
 */
#include "text/DroppedSearchText.h"

namespace glossary {

QString droppedSearchText(const QString& dropped, int maxLength) {
    if (maxLength <= 0) {
        return {};
    }
    if (dropped.size() <= maxLength) {
        return dropped;
    }
    qsizetype cut = maxLength;
    // at(cut) exists: the text is longer than maxLength here.
    if (dropped.at(cut - 1).isHighSurrogate() && dropped.at(cut).isLowSurrogate()) {
        --cut;
    }
    return dropped.first(cut);
}

} // namespace glossary
