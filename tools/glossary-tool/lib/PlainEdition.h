#pragma once

#include "EditionSource.h"
#include "edition/Edition.h"

#include <QString>
#include <string_view>
#include <vector>

namespace glossary::tool {

// An edition folder in the form a build compiles in, held in memory with its texts stored
// plain (no key): the program's own loader and search then run on it as on a built edition.
// The edition's records point into this object, which therefore neither copies nor moves.
class PlainEdition {
public:
    explicit PlainEdition(const EditionSource& source);
    PlainEdition(const PlainEdition&) = delete;
    PlainEdition& operator=(const PlainEdition&) = delete;

    const Edition& edition() const { return m_edition; }

private:
    std::vector<QString> m_storedTexts;
    std::vector<EditionEntryRecord> m_lang1Entries;
    std::vector<EditionEntryRecord> m_lang2Entries;
    std::vector<std::u16string_view> m_notes;
    std::vector<EditionFirstLetterRecord> m_lang1FirstLetters;
    std::vector<EditionFirstLetterRecord> m_lang2FirstLetters;
    Edition m_edition;
};

} // namespace glossary::tool
