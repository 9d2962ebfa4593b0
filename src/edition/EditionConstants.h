#pragma once

#include <QString>
#include <cstdint>

namespace glossary {

// Everything that makes one edition of the program differ from another, apart from its
// glossary and its two interface string tables. Flags are bytes tested for equality with 1
// (or 0 where the code says so), never as general truth values.
struct EditionConstants {
    // Edition constants proper. The key settings are kept apart (EditionKeySettings).
    QString Lang2NameIntA;
    int Lang2NameWidthIntA = 0;
    QString Lang1NameIntB;
    int Lang1NameWidthIntB = 0;
    QString ProductCode;
    QString VersionLetter;
    QString EditionKindIntA;
    QString EditionKindIntB;
    QString AppTitleIntA;
    QString AppTitleIntB;
    QString AboutDescIntA;
    QString AboutDescIntB;
    std::uint8_t LanguageCount = 2;
    // The BCP 47 tags of dictionary languages 1 and 2 ("it", "de-AT"): their letters decide
    // what ignoring accents folds and which letter group a term goes into.
    QString Lang1Tag;
    QString Lang2Tag;
    std::uint8_t HasNotes = 0;
    QString EmptySearchMode;
    std::uint8_t OfferIgnoreAccents = 1;
    std::uint8_t NotesCaptionVariant = 1;
    std::uint8_t NotesSearchable = 0;
    std::uint8_t ShowSearchInGroup = 1;
    QString CopyrightLine;
    std::uint8_t CompactLayout = 0;
    int MaxResults = 2000;
    std::uint8_t ShowSearchProgress = 0;

    // Fixed values of the main window.
    int SearchTextMaxLength = 40;
    int NotesEditWidth = 281;
    int NotesPaneWidth = 298;
    QString VersionNumber;
    QString AppIDSeparator;
    QString GroupCaptionPadding;
    int MinSearchLength = 3;
    QString ListAllMarker;

    // Title the program entry gives the application before the window exists.
    QString AppStartTitle;
    // Address the about panel's logo opens in the system's browser.
    QString WebAddress;
};

} // namespace glossary
