#include "WindowTestEdition.h"

namespace glossary::test {

namespace {

InterfaceStrings InterfaceA() {
    InterfaceStrings s;
    s.OwnLanguageName = QStringLiteral("Italiano");
    s.OwnLanguageNameWidth = 47;
    s.SearchButtonWidth = 73;
    s.SearchButtonText = QStringLiteral("Cercare");
    s.SearchInText = QStringLiteral("Cercare in");
    s.SearchOptionsText = QStringLiteral("Opzioni di ricerca");
    s.NotesInfoText = QStringLiteral("Informazioni supplementari");
    s.NotesDefsText = QStringLiteral("Definizioni e esempi");
    s.WholeWordsText = QStringLiteral("Solo parole intere");
    s.CaseSensitiveText = QStringLiteral("Rispettare le mai./min.");
    s.IgnoreAccentsText = QStringLiteral("Ignorare gli accenti");
    s.CopyText = QStringLiteral("Copiare");
    s.MinLengthPrefixText = QStringLiteral("Il testo di ricerca minimo è ");
    s.MinLengthSuffixText = QStringLiteral(" caratteri.");
    s.MatchesText = QStringLiteral("concordanze");
    s.MatchText = QStringLiteral("concordanza");
    s.InterfaceText = QStringLiteral("Interfaccia");
    s.TooManyPrefixText = QStringLiteral("Troppe concordanze. Solo le prime ");
    s.TooManySuffixText = QStringLiteral("saranno mostrate.");
    s.NoMatchesText = QStringLiteral("Nessuna concordanza per");
    s.OnTopText = QStringLiteral("Sempre visibile");
    s.SelectAllText = QStringLiteral("Selezionare tutto");
    s.AboutText = QStringLiteral("A proposito di...");
    s.CloseText = QStringLiteral("Chiudere");
    s.SystemMenuText = QStringLiteral("Menu di sistema");
    s.RollUpText = QStringLiteral("Arrotola");
    s.MinimiseText = QStringLiteral("Riduci a icona");
    s.AboutDevByText = QStringLiteral("Software gratuito da:");
    s.VersionPrefixText = QStringLiteral("Ver ");
    s.DisplayOrderSeparator = QStringLiteral("-");
    s.WarrantyText1 = QStringLiteral("GARANZIA\r\n\r\n");
    s.WarrantyText2 = QStringLiteral("Questo programma è fornito senza alcuna garanzia.");
    return s;
}

InterfaceStrings InterfaceB() {
    InterfaceStrings s;
    s.OwnLanguageName = QStringLiteral("English");
    s.OwnLanguageNameWidth = 44;
    s.SearchButtonWidth = 57;
    s.SearchButtonText = QStringLiteral("Search");
    s.SearchInText = QStringLiteral("Search in");
    s.SearchOptionsText = QStringLiteral("Search options");
    s.NotesInfoText = QStringLiteral("Additional information");
    s.NotesDefsText = QStringLiteral("Definition and examples");
    s.WholeWordsText = QStringLiteral("Whole words only");
    s.CaseSensitiveText = QStringLiteral("Case sensitive");
    s.IgnoreAccentsText = QStringLiteral("Ignore accents");
    s.CopyText = QStringLiteral("Copy");
    s.MinLengthPrefixText = QStringLiteral("Search text must be at least ");
    s.MinLengthSuffixText = QStringLiteral(" characters.");
    s.MatchesText = QStringLiteral("matches");
    s.MatchText = QStringLiteral("match");
    s.InterfaceText = QStringLiteral("Interface");
    s.TooManyPrefixText = QStringLiteral("Too many matches. Only displaying the first ");
    s.TooManySuffixText = QStringLiteral(". ");
    s.NoMatchesText = QStringLiteral("No matches for");
    s.OnTopText = QStringLiteral("Always on top");
    s.SelectAllText = QStringLiteral("Select All");
    s.AboutText = QStringLiteral("About...");
    s.CloseText = QStringLiteral("Close");
    s.SystemMenuText = QStringLiteral("System menu");
    s.RollUpText = QStringLiteral("Roll up");
    s.MinimiseText = QStringLiteral("Minimise");
    s.AboutDevByText = QStringLiteral("Free software by:");
    s.VersionPrefixText = QStringLiteral("Ver ");
    s.DisplayOrderSeparator = QStringLiteral("-");
    s.WarrantyText1 = QStringLiteral("WARRANTY\r\n\r\n");
    s.WarrantyText2 = QStringLiteral("This program comes without any warranty.");
    return s;
}

} // namespace

Edition WindowTestEdition() {
    Edition edition;
    EditionConstants& c = edition.constants;
    c.Lang2NameIntA = QStringLiteral("Inglese");
    c.Lang2NameWidthIntA = 46;
    c.Lang1NameIntB = QStringLiteral("Italian");
    c.Lang1NameWidthIntB = 41;
    c.ProductCode = QStringLiteral("Verbo008");
    c.VersionLetter = QStringLiteral("a");
    c.EditionKindIntA = QStringLiteral("Glossario Bilingue");
    c.EditionKindIntB = QStringLiteral("Bilingual Glossary");
    c.AppTitleIntA = QStringLiteral("Glossario di prova [IT-EN]");
    c.AppTitleIntB = QStringLiteral("Test glossary [IT-EN]");
    c.AboutDescIntA = QStringLiteral("Una descrizione di prova.");
    c.AboutDescIntB = QStringLiteral("A test description.");
    c.EmptySearchMode = QStringLiteral("*");
    c.CopyrightLine = QStringLiteral("Copyright test line");
    c.VersionNumber = QStringLiteral("2.0.07");
    c.AppIDSeparator = QStringLiteral(", ");
    c.GroupCaptionPadding = QString(61, QLatin1Char(' '));
    c.ListAllMarker = QStringLiteral("*");
    c.AppStartTitle = QStringLiteral("Glossario di prova");
    c.WebAddress = QStringLiteral("https://example.org/");
    edition.interfaceA = InterfaceA();
    edition.interfaceB = InterfaceB();
    return edition;
}

} // namespace glossary::test
