#pragma once

#include "edition/Edition.h"
#include "search/SearchMessages.h"

#include <QString>

namespace glossary {

// The language names of one interface, as the search row, the language boxes and the
// interface choice show them, and the width the design gives the two names together.
struct LanguageNames {
    QString lang1;
    QString lang2;
    int namesWidth = 0;
};

// Everything the window says in one interface language, worked out from the edition once for
// all the parts: each part takes from it what it shows and what screen readers read of it. The
// edition carries no texts meant for screen readers alone, so each control is described with
// the window's own texts of the same language: its caption and the group or purpose it
// belongs to.
struct WindowTexts {
    WindowTexts(const Edition& edition, InterfaceLanguage language,
                const SearchMessages& searchMessages);

    const EditionConstants& constants;
    const InterfaceStrings& strings;
    // What the search says in the same language.
    const SearchMessages& messages;
    // Interface A puts language 1 first where the two stand side by side, interface B
    // language 2.
    bool interfaceA;
    // The window's caption.
    QString title;
    LanguageNames names;
    // What the edition calls its notes.
    QString notesText;
};

} // namespace glossary
