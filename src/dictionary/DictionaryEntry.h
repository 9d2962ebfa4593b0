#pragma once

#include <QString>
#include <cstdint>

namespace glossary {

// One entry of one language list: the term in stored form, the index of its partner in the
// other language's list, its letter group and the pair ID shared with the partner.
class TDictionaryEntry {
public:
    const QString& LanguageA() const { return DELanguageA; }
    std::int32_t LanguageB() const { return DELanguageB; }
    const QString& SortIndex() const { return DESortIndex; }
    std::int32_t ID() const { return DEID; }

    void SetValues(const QString& languageA, std::int32_t languageB, const QString& sortIndex,
                   std::int32_t id) {
        DELanguageA = languageA;
        DELanguageB = languageB;
        DESortIndex = sortIndex;
        DEID = id;
    }

private:
    QString DELanguageA;
    std::int32_t DELanguageB = 0;
    QString DESortIndex;
    std::int32_t DEID = 0;
};

} // namespace glossary
