#pragma once

#include "edition/EditionConstants.h"
#include "edition/InterfaceStrings.h"

#include <span>
#include <string_view>

namespace glossary {

// The key settings as an edition holds them: the pass-phrase prefix and the edition key as
// hexadecimal digits, two a character; both empty in an edition whose texts are stored plain.
// Only EditionKey reads them; never show or log them.
struct EditionKeySettings {
    QString PassPhrasePrefix;
    QString EditionKeyHex;
};

// One entry of a language list as the data preparation wrote it: the stored (possibly
// enciphered) term, the partner's index in the other list, the letter group and the pair ID.
struct EditionEntryRecord {
    std::u16string_view storedText;
    int partnerIndex;
    char16_t letter;
    int pairId;
};

// A letter group: its letter and the index of its first entry.
struct EditionFirstLetterRecord {
    char16_t letter;
    int indexPosition;
};

// A complete edition, as compiled into a program: constants, both interface tables and
// the glossary in stored form. The records point into static data of the generated source.
struct Edition {
    EditionConstants constants;
    EditionKeySettings key;
    InterfaceStrings interfaceA;
    InterfaceStrings interfaceB;
    std::span<const EditionEntryRecord> lang1Entries;
    std::span<const EditionEntryRecord> lang2Entries;
    std::span<const std::u16string_view> notes; // stored notes texts, indexed by pair ID
    std::span<const EditionFirstLetterRecord> lang1FirstLetters;
    std::span<const EditionFirstLetterRecord> lang2FirstLetters;
};

} // namespace glossary
