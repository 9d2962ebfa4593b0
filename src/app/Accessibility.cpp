// Accessible names and descriptions of the window's controls, in the interface language shown.
// The edition carries no texts meant for screen readers alone, so each control is described
// with the window's own texts of the same language: its caption and the group or purpose it
// belongs to.
#include "app/CaptionBar.h"
#include "app/ContextMenuKeys.h"
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <QTreeView>

namespace glossary {

namespace {

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name.trimmed());
    control->setAccessibleDescription(description.trimmed());
}

QString CaptionOf(const QAbstractButton* button) {
    return button->text();
}

} // namespace

void TfMain::DescribeControls(const InterfaceStrings& strings, bool interfaceA) {
    const EditionConstants& constants = m_edition.constants;
    const QString title = interfaceA ? constants.AppTitleIntA : constants.AppTitleIntB;
    const QString notesText =
        constants.NotesCaptionVariant == 1 ? strings.NotesDefsText : strings.NotesInfoText;
    // The two languages in their own order, whichever order the columns show.
    const QString languages = CaptionOf(rbDisplayOrder1);

    Describe(lvResults, title, languages);
    Describe(scrResults, title, languages);
    Describe(lblResultsCount, strings.MatchesText, title);
    Describe(progressSearch, strings.SearchButtonText, title);
    Describe(EditSearch, strings.SearchButtonText, Messages().msgMinSearchLength);
    Describe(btnSearch1, CaptionOf(btnSearch1), Messages().msgMinSearchLength);
    for (QRadioButton* order : {rbDisplayOrder1, rbDisplayOrder2}) {
        Describe(order, CaptionOf(order), title);
    }
    Describe(gbSearchOptions, gbSearchOptions->title(), title);
    for (QCheckBox* option : {chkWholeWordsOnly, chkCaseSensitive, chkIgnoreAccents}) {
        Describe(option, CaptionOf(option), strings.SearchOptionsText);
    }
    Describe(gbSearchIn, gbSearchIn->title(), title);
    for (QCheckBox* place : {chkSearchInLang1, chkSearchInLang2}) {
        Describe(place, CaptionOf(place), strings.SearchInText);
    }
    Describe(chkSearchInNotes, notesText, strings.SearchInText);
    Describe(gbInterface, gbInterface->title(), title);
    for (QRadioButton* language : {rbIntLang1, rbIntLang2}) {
        Describe(language, CaptionOf(language), strings.InterfaceText);
    }
    Describe(chkOnTop, CaptionOf(chkOnTop), strings.InterfaceText);
    Describe(reNotes, notesText, title);
    Describe(scrNotes, notesText, title);
    Describe(imgInfo, strings.AboutText, title);
    Describe(lblCopyright, constants.CopyrightLine, strings.AboutText);
    DescribeAboutPanel(strings, title);
    m_captionBar->SetButtonTexts({strings.SystemMenuText, strings.RollUpText, strings.MinimiseText,
                                  strings.CloseText, title});
}

void TfMain::DescribeAboutPanel(const InterfaceStrings& strings, const QString& title) {
    Describe(pAbout, strings.AboutText, title);
    Describe(lblAboutTitle, title, strings.AboutText);
    Describe(lblAboutDesc, lblAboutDesc->text(), strings.AboutText);
    Describe(lblAboutAppID, lblAboutAppID->text(), strings.AboutText);
    Describe(lblAboutDevBy, strings.AboutDevByText, strings.AboutText);
    Describe(Image1, title, strings.AboutText);
    Describe(Image2, m_edition.constants.WebAddress, strings.AboutDevByText);
    Describe(memAboutExtraInfo, strings.AboutText, title);
    Describe(scrAbout, strings.AboutText, title);
}

void TfMain::SetUpKeyboardAccess() {
    new ContextMenuKeys(
        lvResults, [this] { lvResultsMenuKey(); }, [this] { miResultsCopy->trigger(); });
    new ContextMenuKeys(
        reNotes, [this] { reNotesMenuKey(); }, [this] { miNotesCopyClick(); });
    // The notes are read with the caret as well as with the pointer, and Tab leaves them.
    reNotes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reNotes->setTabChangesFocus(true);
    // The panel closes on a click anywhere; from the keyboard, Escape closes it. A shortcut
    // of the panel acts only while the panel is shown.
    new QShortcut(QKeySequence(Qt::Key_Escape), pAbout, this, &TfMain::CloseAboutPanel);
    // The maker's logo is a link: Tab reaches it on the open panel, Enter or Space opens it.
    Image2->setFocusPolicy(Qt::TabFocus);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        new QShortcut(QKeySequence(key), Image2, this, &TfMain::Image2Click, Qt::WidgetShortcut);
    }
}

} // namespace glossary
