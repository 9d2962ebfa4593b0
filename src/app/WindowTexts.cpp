/*
 * Gathers what one interface language shows from an edition, in a single constructor pass that
 * later code only reads. The constants, strings and messages are held as references, so the
 * edition and the search messages must outlive the object.
 */
#include "app/WindowTexts.h"

namespace glossary {

namespace {

// Each interface names language 1 and language 2 in its own language, its own language with
// the name it gives itself.
LanguageNames namesOf(const Edition& edition, InterfaceLanguage language) {
    const EditionConstants& constants = edition.constants;
    if (language == InterfaceLanguage::A) {
        // The width is the sum of both names' widths as this interface writes them.
        return {edition.interfaceA.OwnLanguageName, constants.Lang2NameIntA,
                edition.interfaceA.OwnLanguageNameWidth + constants.Lang2NameWidthIntA};
    }
    return {constants.Lang1NameIntB, edition.interfaceB.OwnLanguageName,
            edition.interfaceB.OwnLanguageNameWidth + constants.Lang1NameWidthIntB};
}

} // namespace

// Members initialise in declaration order: title reads interfaceA and constants, notesText reads
// constants and strings, so those must stay declared first.
WindowTexts::WindowTexts(const Edition& edition, InterfaceLanguage language,
                         const SearchMessages& searchMessages)
    : constants(edition.constants),
      strings(language == InterfaceLanguage::A ? edition.interfaceA : edition.interfaceB),
      messages(searchMessages), interfaceA(language == InterfaceLanguage::A),
      title(interfaceA ? constants.AppTitleIntA : constants.AppTitleIntB),
      names(namesOf(edition, language)),
      notesText(constants.NotesCaptionVariant == 1 ? strings.NotesDefsText
                                                   : strings.NotesInfoText) {}

} // namespace glossary
