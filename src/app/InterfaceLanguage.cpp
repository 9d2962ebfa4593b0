// The two interface languages: every text of the window and the search row, whose widths
// follow the lengths of the texts.
#include "app/MainWindow.h"
#include "app/ResultsCountTranslation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace glossary {

namespace {

void PlaceHorizontally(QWidget* control, int left, int width) {
    control->setGeometry(left, control->y(), width, control->height());
}

QString EditionLine(const EditionConstants& constants, const QString& editionKind,
                    const InterfaceStrings& strings) {
    return editionKind + constants.AppIDSeparator + constants.ProductCode +
           constants.AppIDSeparator + strings.VersionPrefixText + constants.VersionNumber +
           constants.VersionLetter;
}

} // namespace

void TfMain::LoadIntLangA() {
    const EditionConstants& constants = m_edition.constants;
    const InterfaceStrings& strings = m_edition.interfaceA;
    const QString& separator = strings.DisplayOrderSeparator;
    chkSearchInLang1->setText(strLang1Name);
    chkSearchInLang2->setText(constants.Lang2NameIntA);
    rbDisplayOrder1->setText(strLang1Name + separator + constants.Lang2NameIntA);
    rbDisplayOrder2->setText(constants.Lang2NameIntA + separator + strLang1Name);
    LayoutSearchRowA();
    rbIntLang1->setText(strings.OwnLanguageName);
    rbIntLang2->setText(constants.Lang2NameIntA);
    LoadInterface(strings, true);
}

void TfMain::LoadIntLangB() {
    const EditionConstants& constants = m_edition.constants;
    const InterfaceStrings& strings = m_edition.interfaceB;
    const QString& separator = strings.DisplayOrderSeparator;
    chkSearchInLang1->setText(constants.Lang1NameIntB);
    chkSearchInLang2->setText(strLang2Name);
    rbDisplayOrder1->setText(constants.Lang1NameIntB + separator + strLang2Name);
    rbDisplayOrder2->setText(strLang2Name + separator + constants.Lang1NameIntB);
    LayoutSearchRowB();
    rbIntLang1->setText(constants.Lang1NameIntB);
    rbIntLang2->setText(strings.OwnLanguageName);
    LoadInterface(strings, false);
}

// Language 1 first; the search box takes what the button and the two radio buttons leave.
void TfMain::LayoutSearchRowA() {
    const EditionConstants& constants = m_edition.constants;
    const InterfaceStrings& strings = m_edition.interfaceA;
    const int buttonWidth = strings.SearchButtonWidth;
    const int namesWidth = strings.OwnLanguageNameWidth + constants.Lang2NameWidthIntA;
    const int editWidth = constants.LanguageCount == 1
                              ? lvResults->width() - buttonWidth - 10
                              : lvResults->width() - namesWidth * 2 - buttonWidth - 34;
    EditSearch->resize(editWidth, EditSearch->height());
    PlaceHorizontally(btnSearch1, editWidth + 6, buttonWidth);
    PlaceHorizontally(rbDisplayOrder1, btnSearch1->x() + buttonWidth + 4, namesWidth + 10);
    PlaceHorizontally(rbDisplayOrder2, rbDisplayOrder1->x() + rbDisplayOrder1->width(),
                      rbDisplayOrder1->width());
}

// Language 2 first: the second display order stands next to the button.
void TfMain::LayoutSearchRowB() {
    const EditionConstants& constants = m_edition.constants;
    const InterfaceStrings& strings = m_edition.interfaceB;
    const int buttonWidth = strings.SearchButtonWidth;
    const int namesWidth = strings.OwnLanguageNameWidth + constants.Lang1NameWidthIntB;
    const int editWidth = lvResults->width() - namesWidth * 2 - buttonWidth - 34;
    EditSearch->resize(editWidth, EditSearch->height());
    PlaceHorizontally(btnSearch1, editWidth + 6, buttonWidth);
    PlaceHorizontally(rbDisplayOrder2, btnSearch1->x() + buttonWidth + 4, namesWidth + 10);
    PlaceHorizontally(rbDisplayOrder1, rbDisplayOrder2->x() + rbDisplayOrder2->width(),
                      rbDisplayOrder2->width());
}

// The steps both interfaces share, from the button caption on.
void TfMain::LoadInterface(const InterfaceStrings& strings, bool interfaceA) {
    const EditionConstants& constants = m_edition.constants;
    btnSearch1->setText(strings.SearchButtonText);
    gbSearchIn->setTitle(strings.SearchInText + constants.GroupCaptionPadding);
    gbSearchOptions->setTitle(strings.SearchOptionsText + constants.GroupCaptionPadding);
    chkOnTop->setText(strings.OnTopText);
    if (constants.NotesSearchable == 1) {
        chkSearchInNotes->setText(constants.NotesCaptionVariant == 1 ? strings.NotesDefsText
                                                                     : strings.NotesInfoText);
    }
    chkWholeWordsOnly->setText(strings.WholeWordsText);
    chkCaseSensitive->setText(strings.CaseSensitiveText);
    chkIgnoreAccents->setText(strings.IgnoreAccentsText);
    m_messages = ComposeSearchMessages(strings, constants,
                                       interfaceA ? InterfaceLanguage::A : InterfaceLanguage::B);
    const QString& title = interfaceA ? constants.AppTitleIntA : constants.AppTitleIntB;
    // The application's title is the caption, given first: the window system then gets the
    // caption alone for this window and every message box, with no application name after it.
    QGuiApplication::setApplicationDisplayName(title);
    setWindowTitle(title);
    miResultsCopy->setText(strings.CopyText);
    miNotesCopy->setText(strings.CopyText);
    miSelectAll->setText(strings.SelectAllText);
    gbInterface->setTitle(strings.InterfaceText + constants.GroupCaptionPadding);
    miAbout->setText(strings.AboutText);
    miClose->setText(strings.CloseText);

    lblAboutTitle->setText(title);
    lblAboutTitle->adjustSize();
    lblAboutDesc->setText(interfaceA ? constants.AboutDescIntA : constants.AboutDescIntB);
    lblAboutDevBy->setText(strings.AboutDevByText);
    lblAboutDevBy->adjustSize();
    memAboutExtraInfo->clear();
    memAboutExtraInfo->setPlainText(strings.WarrantyText1 + strings.WarrantyText2);
    lblAboutAppID->setText(EditionLine(
        constants, interfaceA ? constants.EditionKindIntA : constants.EditionKindIntB, strings));
    lblAboutAppID->adjustSize();
    lblCopyright->setText(constants.CopyrightLine);
    const int copyrightRight = lblCopyright->geometry().right();
    const int copyrightWidth = std::max(lblCopyright->sizeHint().width(), 57);
    lblCopyright->setGeometry(copyrightRight + 1 - copyrightWidth, lblCopyright->y(),
                              copyrightWidth, lblCopyright->height());
    DescribeControls(strings, interfaceA);
}

void TfMain::SetInterfaceLang() {
    const bool interfaceA = rbIntLang1->isChecked();
    if (interfaceA) {
        LoadIntLangA();
    } else {
        LoadIntLangB();
    }
    const int lang1Top = chkSearchInLang1->y();
    chkSearchInLang1->move(chkSearchInLang1->x(), chkSearchInLang2->y());
    chkSearchInLang2->move(chkSearchInLang2->x(), lang1Top);
    const InterfaceStrings& from = interfaceA ? m_edition.interfaceB : m_edition.interfaceA;
    const InterfaceStrings& to = interfaceA ? m_edition.interfaceA : m_edition.interfaceB;
    SetResultsCount(TranslateResultsCount(lblResultsCount->text(), from, to));
}

void TfMain::rbIntLang1Click() {
    SetInterfaceLang();
}

void TfMain::rbIntLang2Click() {
    SetInterfaceLang();
}

} // namespace glossary
