/*
 * Builds the window's widgets and runs the states they share. Both a long operation and the open
 * about panel lock the controls through setWorking, which keeps no count: one call with true
 * unlocks everything, so endLongOperation checks for the panel before it unlocks. Clicks reach
 * eventFilter from the client area and the information picture and leave as signals, while texts
 * come in through applyTexts. The widgets belong to their Qt parents, and the pointers here only
 * refer to them.
 */
#include "app/FormParts.h"

#include "app/AboutPanel.h"
#include "app/AnnouncingLabel.h"
#include "app/CaptionBar.h"
#include "app/FormControls.h"
#include "app/FormLayout.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/PressablePicture.h"
#include "app/ResultsPane.h"
#include "app/ScreenCursor.h"
#include "app/SearchRow.h"
#include "app/WindowSystem.h"
#include "app/WindowTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace glossary {

FormParts::FormParts(QWidget& form, const EditionConstants& editionConstants)
    : window(form), constants(editionConstants) {
    captionBar = new CaptionBar(&window);
    captionBar->setGeometry(FormFrameWidth, FormFrameWidth, DesignClientWidth, CaptionBar::KHeight);
    client = new QWidget(&window);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setGeometry(FormFrameWidth, FormFrameWidth + CaptionBar::KHeight, DesignClientWidth,
                        DesignClientHeight);
    // Needs the client to exist with its designed size, since formWidth and formHeight read it.
    window.setFixedSize(formWidth(*this), formHeight(*this));

    pResults = new ResultsPane(client);
    pSearch = new SearchRow(client);
    lblResultsCount = place<AnnouncingLabel>(client, "lblResultsCount", {8, 249, 74, 13});
    progressSearch = place<QProgressBar>(client, "progressSearch", {120, 248, 272, 17});
    progressSearch->setRange(0, 100);
    progressSearch->setTextVisible(false);
    progressSearch->hide();
    pOptions = new OptionsPanel(client);
    pNotes = new NotesPanel(client, constants);
    pAbout = new AboutPanel(client);
    lblCopyright = place<QLabel>(client, "lblCopyright", {742, 390, 57, 13});
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgInfo = place<PressablePicture>(client, "imgInfo", {804, 389, 15, 15}, QAccessible::Button);
    showPicture(imgInfo, ":/skin/info.png");
    imgInfo->setCursor(Qt::PointingHandCursor);
    connect(imgInfo, &PressablePicture::pressed, this, &FormParts::infoClicked);
    createMenus();
    captionBar->setSystemMenu(menuSystem);
    setTabOrder();
    client->installEventFilter(this);
    imgInfo->installEventFilter(this);
}

void FormParts::createMenus() {
    menuSystem = new QMenu(&window);
    menuSystem->setObjectName(QStringLiteral("menuSystem"));
    miAbout = menuItem(menuSystem, "miAbout");
    miClose = menuItem(menuSystem, "miClose");
    timerAbout = new QTimer(&window);
    timerAbout->setObjectName(QStringLiteral("timerAbout"));
    // Ten seconds. The timer repeats by default, so closeAboutPanel has to stop it.
    timerAbout->setInterval(10000);
}

void FormParts::setTabOrder() {
    // Panel by panel: results, search row, options, about panel, notes.
    QList<QWidget*> chain{pResults->list()};
    chain << pSearch->tabChain() << pOptions->tabChain() << pAbout->tabChain()
          << pNotes->notesEdit();
    // Starts at 1 because each step links a widget to the one before it; the pairs must be linked
    // from front to back for the chain to hold.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void FormParts::applyTexts(const WindowTexts& texts) {
    const InterfaceStrings& strings = texts.strings;
    pSearch->applyTexts(texts, pResults->listWidth());
    pOptions->applyTexts(texts);
    // Follows the search row's call because it reads the languages caption from that row.
    pResults->applyTexts(texts, pSearch->languagesCaption());
    pNotes->applyTexts(texts);
    pAbout->applyTexts(texts);
    captionBar->applyTexts(texts);
    miAbout->setText(strings.AboutText);
    miClose->setText(strings.CloseText);
    // The copyright line keeps its right edge and grows to the left with a longer text.
    lblCopyright->setText(constants.CopyrightLine);
    // QRect::right() is x + width - 1, hence the + 1 below. At the designed x of 742 and width of
    // 57 it gives 798; a text 100 wide then starts at 699 and still ends at 798. Widths below 57
    // are raised to 57.
    const int copyrightRight = lblCopyright->geometry().right();
    const int copyrightWidth = std::max(lblCopyright->sizeHint().width(), 57);
    lblCopyright->setGeometry(copyrightRight + 1 - copyrightWidth, lblCopyright->y(),
                              copyrightWidth, lblCopyright->height());
    lblResultsCount->setEmptyName(strings.MatchesText);
    lblResultsCount->setAccessibleDescription(texts.title);
    describeControl(progressSearch, strings.SearchButtonText, texts.title);
    describeControl(imgInfo, strings.AboutText, texts.title);
    describeControl(lblCopyright, constants.CopyrightLine, strings.AboutText);
}

// The menu's Close item is not among the locked controls, so it stays available during a lock.
void FormParts::setWorking(bool working) {
    pResults->setEnabled(working);
    pSearch->setWorking(working);
    pOptions->setEnabled(working);
    imgInfo->setEnabled(working);
    if (constants.HasNotes == 1) {
        pNotes->setWorking(working);
    }
    miAbout->setEnabled(working);
}

void FormParts::showResultsCount(const QString& text) {
    lblResultsCount->showAndAnnounce(text);
    // The label grows to the right with a longer text, as the no-match text needs.
    lblResultsCount->resize(std::max(74, lblResultsCount->sizeHint().width()),
                            lblResultsCount->height());
}

void FormParts::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, window.windowTitle(), text, QMessageBox::Ok, &window);
    box.exec();
}

void FormParts::beginLongOperation(int listWidth) {
    // Locking comes before processEvents, so that waiting clicks and keys meet disabled controls.
    // That call also lets the lock and the busy cursor show before the work starts. The list width
    // is set again after the list is emptied.
    setWorking(false);
    setScreenCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    pResults->clear();
    pResults->setListWidth(listWidth);
    pNotes->showNotes(QString(), QString());
}

void FormParts::endLongOperation() {
    // The cursor is restored ahead of the check for the about panel, so the arrow comes back even
    // when the window stays locked.
    setScreenCursor(Qt::ArrowCursor);
    QCoreApplication::processEvents();
    // A browsing timer can tick while the about panel is open and rebuild the list under it;
    // the panel keeps the window locked, and the focus, until it closes.
    if (!pAbout->isHidden()) {
        return;
    }
    setWorking(true);
    pSearch->focusBox(true);
}

// Needs a matching endProgress, which hides the bar and calls EnableThemesApp for the
// DisableThemesApp made here.
void FormParts::startProgress() {
    DisableThemesApp(window);
    progressSearch->setValue(0);
    progressSearch->show();
}

void FormParts::advanceProgress() {
    // Stops at the maximum of 100, so more steps than expected leave the bar full. processEvents
    // lets it repaint, but also runs waiting timers and input in the middle of the search.
    progressSearch->setValue(std::min(progressSearch->value() + 1, progressSearch->maximum()));
    QCoreApplication::processEvents();
}

void FormParts::endProgress() {
    progressSearch->hide();
    EnableThemesApp(window);
}

void FormParts::openAboutPanel() {
    // The focus is read before setWorking, because disabling a control takes the focus from it. A
    // focus already inside the panel is not remembered, as it would point back into a hidden panel
    // after closing.
    QWidget* focus = window.focusWidget();
    m_focusBeforeAbout = focus != nullptr && !pAbout->isAncestorOf(focus) ? focus : nullptr;
    setWorking(false);
    pAbout->raise();
    pAbout->show();
    // The working controls have just lost the focus; the panel takes it, so that a screen
    // reader reads it and Escape reaches it.
    pAbout->setFocus();
}

void FormParts::closeAboutPanel(bool focusWhereItWas) {
    timerAbout->stop();
    pAbout->hide();
    // Must precede the focus calls below, since a disabled control cannot take the focus.
    setWorking(true);
    setScreenCursor(Qt::ArrowCursor);
    // From now on the panel is tall enough to show the warranty notice.
    centreAboutPanel(*this, 308);
    QWidget* before = focusWhereItWas ? m_focusBeforeAbout.data() : nullptr;
    // The remembered control may have been deleted, which empties the QPointer, or disabled or
    // hidden since; the search box is the fallback.
    if (before != nullptr && before->isEnabled() && before->isVisible()) {
        before->setFocus();
    } else {
        pSearch->focusBox(false);
    }
}

bool FormParts::aboutPanelOpen() const {
    return pAbout->isVisible();
}

bool FormParts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (watched == client) {
        if (landedOn(*client, mouse->position().toPoint())) {
            emit backgroundClicked();
        }
        // The press is only observed here, so the client still handles it as usual.
        return false;
    }
    // A disabled picture lets the click through to the window's background.
    if (watched == imgInfo && imgInfo->isEnabled()) {
        imgInfo->press();
        // Swallowed, because a press passed on could reach the client after openAboutPanel has
        // disabled the picture, count as a background click and close the panel just opened.
        return true;
    }
    return false;
}

} // namespace glossary
