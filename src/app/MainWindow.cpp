/*
 * Ties the form's parts to the search and the edition: signals from the parts arrive at this
 * window's handlers, and the handlers act on the parts through m_form. Construction skins the
 * window, builds the parts, connects them and then runs FormCreate, which fits the layout, loads
 * the texts and makes the first search. The about panel opens by itself at the first activation
 * and on request afterwards. A change of interface language passes through loadIntLang, at
 * start-up as well as later.
 */
#include "app/MainWindow.h"

#include "app/AboutPanel.h"
#include "app/AccessibleParts.h"
#include "app/FormLayout.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/ResultsPane.h"
#include "app/Skin.h"
#include "app/WindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace glossary {

namespace {

// The window named and skinned before its parts are made on it.
QWidget& prepared(QWidget& window) {
    installAccessibleParts();
    window.setObjectName(QStringLiteral("fMain"));
    window.setWindowTitle(QStringLiteral("fMain"));
    applySkin(window);
    return window;
}

} // namespace

TfMain::TfMain(const Edition& edition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_edition(edition), m_search(edition),
      m_form(prepared(*this), edition.constants) {
    // Connected before FormCreate, so signals the parts emit during start-up already reach their
    // handlers. Those handlers can therefore run before the form is fully fitted.
    connectHandlers();
    FormCreate();
}

void TfMain::connectHandlers() {
    const FormParts& f = m_form;
    connect(&f, &FormParts::backgroundClicked, this, &TfMain::FormClick);
    connect(&f, &FormParts::infoClicked, this, &TfMain::imgInfoClick);
    connect(f.pAbout, &AboutPanel::clicked, this, &TfMain::pAboutClick);
    connect(f.pAbout, &AboutPanel::closeRequested, this, &TfMain::pAboutCloseRequested);
    connect(f.pAbout, &AboutPanel::logoActivated, this, &TfMain::Image2Click);
    connect(f.pAbout, &AboutPanel::pointerMovedOverPanel, this, &TfMain::pAboutMouseMove);
    connect(f.pAbout, &AboutPanel::pointerMovedOverLogo, this, &TfMain::Image2MouseMove);
    connect(f.miAbout, &QAction::triggered, this, &TfMain::miAboutClick);
    connect(f.miClose, &QAction::triggered, this, &TfMain::miCloseClick);
    connect(f.timerAbout, &QTimer::timeout, this, &TfMain::timerAboutTimer);
    connect(f.pOptions, &OptionsPanel::onTopToggled, this, &TfMain::chkOnTopClick);
    connect(f.pOptions, &OptionsPanel::wholeWordsOnlyToggled, this,
            &TfMain::chkWholeWordsOnlyClick);
    connect(f.pOptions, &OptionsPanel::caseSensitiveToggled, this, &TfMain::chkCaseSensitiveClick);
    connect(f.pOptions, &OptionsPanel::ignoreAccentsToggled, this, &TfMain::chkIgnoreAccentsClick);
    connect(f.pOptions, &OptionsPanel::searchInLang1Toggled, this, &TfMain::chkSearchInLang1Click);
    connect(f.pOptions, &OptionsPanel::searchInLang2Toggled, this, &TfMain::chkSearchInLang2Click);
    connect(f.pOptions, &OptionsPanel::lang1Chosen, this, &TfMain::rbIntLang1Click);
    connect(f.pOptions, &OptionsPanel::lang2Chosen, this, &TfMain::rbIntLang2Click);
    connect(f.pSearch, &SearchRow::displayOrder1Chosen, this, &TfMain::rbDisplayOrder1Click);
    connect(f.pSearch, &SearchRow::displayOrder2Chosen, this, &TfMain::rbDisplayOrder2Click);
    connect(f.pSearch, &SearchRow::displayOrderChosenByKey, this, &TfMain::SetEditBoxFocus);
    connect(f.pSearch, &SearchRow::searchRequested, this, &TfMain::btnSearch1Click);
    connect(f.pSearch, &SearchRow::textChanged, this, &TfMain::EditSearchxChange);
    connect(f.pSearch, &SearchRow::textDropped, this, &TfMain::DropTextTarget1Drop);
    connect(f.pSearch, &SearchRow::listViewTimerTicked, this, &TfMain::timerListViewSearchTimer);
    connect(f.pSearch, &SearchRow::firstLetterTimerTicked, this,
            &TfMain::timerFirstLetterSearchTimer);
    connect(f.pResults, &ResultsPane::rowSelected, this, &TfMain::lvResultsSelectItem);
    connect(f.pNotes, &NotesPanel::entered, this, &TfMain::reNotesEnter);
}

// The order matters: the texts are laid out by the list width that fitFormFrame leaves,
// fitFormToEdition then works on the form with its texts in place, and the first search comes
// last. Start-up uses interface A.
void TfMain::FormCreate() {
    blnFirstActivation = true;
    m_form.pResults->holdList();
    fitFormFrame(m_form);
    loadIntLang(InterfaceLanguage::A);
    fitFormToEdition(m_form, m_edition);
    FirstLetterSearch(true);
}

void TfMain::FormDestroy() {
    // The counterpart of holdList in FormCreate.
    m_form.pResults->releaseList();
}

void TfMain::loadIntLang(InterfaceLanguage language) {
    // The search gets the language first, because its messages go into the texts built on the next
    // line.
    m_search.setInterfaceLanguage(language);
    const WindowTexts texts(m_edition, language, m_search.messages());
    // The application's title is the caption, given first: the window system then gets the
    // caption alone for this window and every message box, with no application name after it.
    QGuiApplication::setApplicationDisplayName(texts.title);
    setWindowTitle(texts.title);
    m_form.applyTexts(texts);
}

void TfMain::SetInterfaceLang() {
    loadIntLang(m_form.pOptions->interfaceAChosen() ? InterfaceLanguage::A : InterfaceLanguage::B);
    m_form.pOptions->swapLanguageBoxes();
    // applyTexts does not set the visible count, so it is shown again once the language has
    // changed.
    showResultsCount();
}

// Runs at every activation, but the flag lets only the first one open the about panel and start
// its ten-second timer.
void TfMain::FormActivate() {
    if (blnFirstActivation) {
        LoadAboutPanel();
        m_form.timerAbout->start();
    }
    blnFirstActivation = false;
}

// A second click on the information picture also ends up here: the open panel has disabled the
// picture, so the click falls through to the background.
void TfMain::FormClick() {
    if (m_form.aboutPanelOpen()) {
        CloseAboutPanel();
    }
}

void TfMain::imgInfoClick() {
    if (m_form.aboutPanelOpen()) {
        CloseAboutPanel();
    } else {
        LoadAboutPanel();
    }
}

void TfMain::chkOnTopClick() {
    setStayOnTop(*this, m_form.pOptions->onTop());
}

void TfMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange is sent when the window loses activation too; isActiveWindow keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

// Enter that no control takes (only buttons and the maker's link take it) presses the
// default button, the search button, as in a dialog: from the box, an option or the list.
void TfMain::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric pad carries KeypadModifier, so that flag is masked out before the
    // comparison. Ctrl+Enter or Shift+Enter still fails it and goes to QWidget.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_form.pSearch->pressDefaultButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can be shown more than once. Centring only the first time leaves it where the user
    // has dragged it since.
    if (!m_centredOnce) {
        m_centredOnce = true;
        centreOnScreen(*this);
    }
}

} // namespace glossary
