#pragma once

#include <QString>

namespace glossary {

// One interface language's string table. Interface A speaks dictionary language 1,
// interface B dictionary language 2; both tables hold the same entries.
struct InterfaceStrings {
    // Sizing values: the interface's own language name (Lang1NameIntA / Lang2NameIntB),
    // the pixels reserved for it in the display-order captions, and the search button width.
    QString OwnLanguageName;
    int OwnLanguageNameWidth = 0;
    int SearchButtonWidth = 0;

    QString SearchButtonText;
    QString SearchInText;
    QString SearchOptionsText;
    QString NotesInfoText;
    QString NotesDefsText;
    QString WholeWordsText;
    QString CaseSensitiveText;
    QString IgnoreAccentsText;
    QString CopyText;
    QString MinLengthPrefixText;
    QString MinLengthSuffixText;
    QString MatchesText;
    QString MatchText;
    QString InterfaceText;
    QString TooManyPrefixText;
    QString TooManySuffixText;
    QString NoMatchesText;

    // Fixed texts of the main window that follow the interface language.
    QString OnTopText;
    QString SelectAllText;
    QString AboutText;
    QString CloseText;
    // The caption bar's buttons; the close button says CloseText.
    QString SystemMenuText;
    QString RollUpText;
    QString MinimiseText;
    QString AboutDevByText;
    QString VersionPrefixText;
    QString DisplayOrderSeparator;

    // The warranty notice of the about panel: heading and two line breaks, then the notice.
    QString WarrantyText1;
    QString WarrantyText2;
};

} // namespace glossary
