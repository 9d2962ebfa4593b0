// The two interface languages: every text of the window, and the names and descriptions that
// screen readers read, in the interface language shown. The edition carries no texts meant
// for screen readers alone, so each control is described with the window's own texts of the
// same language: its caption and the group or purpose it belongs to.
#include "app/AboutPanel.h"
#include "app/CaptionBar.h"
#include "app/FormControls.h"
#include "app/MainWindow.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/ResultsPane.h"
#include "app/SearchRow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace glossary {

namespace {

QString EditionLine(const EditionConstants& constants, const QString& editionKind,
                    const InterfaceStrings& strings) {
    return editionKind + constants.AppIDSeparator + constants.ProductCode +
           constants.AppIDSeparator + strings.VersionPrefixText + constants.VersionNumber +
           constants.VersionLetter;
}

} // namespace

void TfMain::LoadIntLangA() {
    LoadIntLang(InterfaceLanguage::A);
}

void TfMain::LoadIntLangB() {
    LoadIntLang(InterfaceLanguage::B);
}

// Each interface names language 1 and language 2 in its own language, its own language with
// the name it gives itself.
LanguageNames TfMain::NamesOf(InterfaceLanguage language) const {
    const EditionConstants& constants = m_edition.constants;
    if (language == InterfaceLanguage::A) {
        return {m_edition.interfaceA.OwnLanguageName, constants.Lang2NameIntA,
                m_edition.interfaceA.OwnLanguageNameWidth + constants.Lang2NameWidthIntA};
    }
    return {constants.Lang1NameIntB, m_edition.interfaceB.OwnLanguageName,
            m_edition.interfaceB.OwnLanguageNameWidth + constants.Lang1NameWidthIntB};
}

void TfMain::LoadIntLang(InterfaceLanguage language) {
    const bool interfaceA = language == InterfaceLanguage::A;
    const EditionConstants& constants = m_edition.constants;
    const InterfaceStrings& strings = interfaceA ? m_edition.interfaceA : m_edition.interfaceB;
    const LanguageNames names = NamesOf(language);
    // Interface A puts language 1 next to the search button, interface B language 2.
    pSearch->setTexts({strings.SearchButtonText, strings.SearchButtonWidth, names,
                       strings.DisplayOrderSeparator, interfaceA},
                      pResults->listWidth(), constants.LanguageCount == 1);
    pOptions->setTexts(strings, constants, names);
    m_search.SetInterfaceLanguage(language);
    const QString& title = interfaceA ? constants.AppTitleIntA : constants.AppTitleIntB;
    // The application's title is the caption, given first: the window system then gets the
    // caption alone for this window and every message box, with no application name after it.
    QGuiApplication::setApplicationDisplayName(title);
    setWindowTitle(title);
    pResults->setCopyText(strings.CopyText);
    pNotes->setTexts(strings.CopyText, strings.SelectAllText);
    miAbout->setText(strings.AboutText);
    miClose->setText(strings.CloseText);

    pAbout->setTexts(
        {title, interfaceA ? constants.AboutDescIntA : constants.AboutDescIntB,
         EditionLine(constants, interfaceA ? constants.EditionKindIntA : constants.EditionKindIntB,
                     strings),
         strings.AboutDevByText, strings.WarrantyText1 + strings.WarrantyText2});
    lblCopyright->setText(constants.CopyrightLine);
    const int copyrightRight = lblCopyright->geometry().right();
    const int copyrightWidth = std::max(lblCopyright->sizeHint().width(), 57);
    lblCopyright->setGeometry(copyrightRight + 1 - copyrightWidth, lblCopyright->y(),
                              copyrightWidth, lblCopyright->height());
    DescribeControls(strings, title);
}

void TfMain::DescribeControls(const InterfaceStrings& strings, const QString& title) {
    const EditionConstants& constants = m_edition.constants;
    const QString notesText =
        constants.NotesCaptionVariant == 1 ? strings.NotesDefsText : strings.NotesInfoText;
    pResults->describe(title, pSearch->languagesCaption());
    Describe(lblResultsCount, strings.MatchesText, title);
    Describe(progressSearch, strings.SearchButtonText, title);
    pSearch->describe(strings.SearchButtonText, Messages().msgMinSearchLength, title);
    pOptions->describe(strings, notesText, title);
    pNotes->describe(notesText, title);
    Describe(imgInfo, strings.AboutText, title);
    Describe(lblCopyright, constants.CopyrightLine, strings.AboutText);
    pAbout->describe(strings, title, constants.WebAddress);
    m_captionBar->SetButtonTexts({strings.SystemMenuText, strings.RollUpText, strings.MinimiseText,
                                  strings.CloseText, title});
}

void TfMain::SetInterfaceLang() {
    if (pOptions->interfaceAChosen()) {
        LoadIntLangA();
    } else {
        LoadIntLangB();
    }
    pOptions->swapLanguageBoxes();
    ShowResultsCount();
}

void TfMain::rbIntLang1Click() {
    SetInterfaceLang();
}

void TfMain::rbIntLang2Click() {
    SetInterfaceLang();
}

} // namespace glossary
