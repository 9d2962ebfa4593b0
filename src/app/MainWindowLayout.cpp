// Layout steps that fit the designed form to the edition's constants. They change places,
// sizes, visibility and the column widths only.
#include "app/AboutPanel.h"
#include "app/CaptionBar.h"
#include "app/MainWindow.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/ResultsPane.h"
#include "app/SearchRow.h"

#include <QLabel>
#include <QProgressBar>

namespace glossary {

// Derived from the client area, so the result is right even before setFixedSize has applied a new
// size.
int TfMain::FormWidth() const {
    return m_client->width() + 2 * kFrameWidth;
}

int TfMain::FormHeight() const {
    return m_client->height() + CaptionHeight() + 2 * kFrameWidth;
}

// Takes differences, negative ones to shrink. Only the two controls in the lower right corner
// follow, so a caller must fit the panels itself.
void TfMain::ResizeClient(int deltaWidth, int deltaHeight) {
    m_client->resize(m_client->width() + deltaWidth, m_client->height() + deltaHeight);
    m_captionBar->resize(m_client->width(), m_captionBar->height());
    setFixedSize(FormWidth(), FormHeight());
    for (QWidget* anchored :
         {static_cast<QWidget*>(lblCopyright), static_cast<QWidget*>(imgInfo)}) {
        anchored->move(anchored->x() + deltaWidth, anchored->y() + deltaHeight);
    }
}

// Step 1.
void TfMain::LayoutFixedGeometry() {
    pResults->fitFixedGeometry();
    // This also moves the panel to x 516, so it has to come before LayoutCompact, which moves it
    // on from there.
    pNotes->fitEditWidth(m_edition.constants.NotesEditWidth);
}

// Step 2.
void TfMain::LayoutColumnWidths() {
    // Two columns share the panel's 500 pixels as 245 + 255. With one language the second column
    // gets no width and so disappears.
    if (m_edition.constants.LanguageCount == 1) {
        pResults->setColumnWidths(490, 0);
    } else {
        pResults->setColumnWidths(245, 255);
    }
}

// Step 3.
void TfMain::LayoutCompact() {
    const EditionConstants& constants = m_edition.constants;
    if (constants.CompactLayout != 1) {
        return;
    }
    pOptions->arrangeCompact(constants);
    // The same case in which arrangeCompact lowers the group boxes. Panel, notes and window must
    // give up the same height to stay aligned.
    if (constants.ShowSearchInGroup != 1 && constants.LanguageCount == 1) {
        constexpr int kSaved = OptionsPanel::CompactSaving;
        pOptions->resize(pOptions->width(), pOptions->height() - kSaved);
        pNotes->shorten(kSaved);
        ResizeClient(0, -kSaved);
    }
    // One group box and its gap go: 152 + 8 = 160. The search and options panels shrink from 500
    // to 340, and the client area from 827 to 667.
    const int d = pOptions->groupWidth() + 8;
    for (QWidget* panel : std::initializer_list<QWidget*>{pOptions, pSearch}) {
        panel->resize(panel->width() - d, panel->height());
    }
    pResults->narrow(d);
    if (constants.HasNotes == 1) {
        pNotes->move(pNotes->x() - d, pNotes->y());
    }
    ResizeClient(-d, 0);
    // The 490 of step 2 no longer fits, so the single column takes the narrowed 340.
    if (constants.LanguageCount == 1) {
        pResults->setColumnWidths(340, 0);
    }
}

// Step 6.
void TfMain::LayoutIgnoreAccents() {
    if (m_edition.constants.OfferIgnoreAccents == 1) {
        pOptions->offerIgnoreAccents();
    }
    // Set whether or not the box is shown, because a hidden box still counts in the search
    // options.
    pOptions->setIgnoreAccents(StartUpSearchOptions(m_edition.constants).IgnoreAccents);
}

// Step 7.
void TfMain::LayoutNotesPane() {
    const EditionConstants& constants = m_edition.constants;
    if (constants.HasNotes == 1) {
        pNotes->show();
        if (constants.NotesSearchable == 1) {
            pOptions->offerSearchInNotes();
        }
    } else {
        ResizeClient(-(constants.NotesPaneWidth + 12), 0);
    }
}

// Step 8.
void TfMain::LayoutLanguageControls() {
    // The boxes are only hidden and keep their checked state.
    if (m_edition.constants.LanguageCount != 1) {
        return;
    }
    pOptions->hideLanguageChoices();
    pSearch->hideDisplayOrders();
}

// Step 9.
void TfMain::LayoutInterfaceChoice() {
    // With equal names there is no choice to offer. The flag tells the panel whether compact
    // layout has already placed the on-top box.
    if (m_edition.interfaceA.OwnLanguageName == m_edition.constants.Lang1NameIntB) {
        pOptions->hideInterfaceChoice(m_edition.constants.CompactLayout == 1);
    }
}

// Step 10.
void TfMain::LayoutAboutPanel() {
    // Uses the form's final width, so it must follow the steps that resize the client area.
    pAbout->move((FormWidth() - pAbout->width()) / 2, pAbout->y());
    pAbout->centreVertically(190, FormHeight(), CaptionHeight());
}

// Step 12.
void TfMain::LayoutProgressBar() {
    // Lines up with the search panel, and therefore has to run after compact layout has narrowed
    // that panel.
    progressSearch->setGeometry(pSearch->x(), progressSearch->y(), pSearch->width(),
                                progressSearch->height());
}

// Step 13.
void TfMain::LayoutSearchInNotes() {
    pOptions->setSearchInNotes(StartUpSearchOptions(m_edition.constants).SearchInNotes);
}

} // namespace glossary
