/*
 * Fits the designed form to one edition by moving, resizing, showing and hiding its parts. Most
 * steps add or subtract a difference from the geometry they find, so each builds on the one before
 * and running one twice would apply its change twice. Every change of the client's size goes
 * through resizeClient, which keeps the caption bar, the window's fixed size and the controls in
 * the bottom right corner in step with it.
 */
#include "app/FormLayout.h"

#include "app/AboutPanel.h"
#include "app/CaptionBar.h"
#include "app/FormParts.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/PressablePicture.h"
#include "app/ResultsPane.h"
#include "app/SearchRow.h"
#include "edition/Edition.h"
#include "search/SearchOptions.h"

#include <QLabel>
#include <QProgressBar>

namespace glossary {

namespace {

// Changes the client size; the controls anchored to its right and bottom edges follow.
void resizeClient(FormParts& parts, int deltaWidth, int deltaHeight) {
    QWidget* client = parts.client;
    client->resize(client->width() + deltaWidth, client->height() + deltaHeight);
    parts.captionBar->resize(client->width(), parts.captionBar->height());
    // Comes after the client's resize, because both functions calculate from its current size: at
    // the designed 827 by 411 they give 829 by 435.
    parts.window.setFixedSize(formWidth(parts), formHeight(parts));
    for (QWidget* anchored : std::initializer_list<QWidget*>{parts.lblCopyright, parts.imgInfo}) {
        anchored->move(anchored->x() + deltaWidth, anchored->y() + deltaHeight);
    }
}

// With one language the second column gets no width and the first takes 490; two languages share
// 500 as 245 and 255.
void layoutColumnWidths(FormParts& parts) {
    if (parts.constants.LanguageCount == 1) {
        parts.pResults->setColumnWidths(490, 0);
    } else {
        parts.pResults->setColumnWidths(245, 255);
    }
}

void layoutCompact(FormParts& parts) {
    const EditionConstants& constants = parts.constants;
    if (constants.CompactLayout != 1) {
        return;
    }
    OptionsPanel* options = parts.pOptions;
    options->arrangeCompact(constants);
    // Only here is height saved. The options, the notes and the client all lose the same amount,
    // so that their bottom edges stay aligned.
    if (constants.ShowSearchInGroup != 1 && constants.LanguageCount == 1) {
        constexpr int Saved = OptionsPanel::CompactSaving;
        options->resize(options->width(), options->height() - Saved);
        parts.pNotes->shorten(Saved);
        resizeClient(parts, 0, -Saved);
    }
    // The width of the group plus 8 is taken out of the whole form: the panels and the list become
    // narrower by it, and the notes move left by it.
    const int d = options->groupWidth() + 8;
    for (QWidget* panel : std::initializer_list<QWidget*>{options, parts.pSearch}) {
        panel->resize(panel->width() - d, panel->height());
    }
    parts.pResults->narrow(d);
    if (constants.HasNotes == 1) {
        parts.pNotes->move(parts.pNotes->x() - d, parts.pNotes->y());
    }
    resizeClient(parts, -d, 0);
    // Replaces the 490 that layoutColumnWidths gave the single column, which is why that function
    // has to run first.
    if (constants.LanguageCount == 1) {
        parts.pResults->setColumnWidths(340, 0);
    }
}

void layoutNotesPane(FormParts& parts) {
    const EditionConstants& constants = parts.constants;
    if (constants.HasNotes == 1) {
        parts.pNotes->show();
        if (constants.NotesSearchable == 1) {
            parts.pOptions->offerSearchInNotes();
        }
    } else {
        // Without notes the client gives up the pane's width and 12 more; a pane of 200 would take
        // 212 off.
        resizeClient(parts, -(constants.NotesPaneWidth + 12), 0);
    }
}

void layoutLanguageControls(FormParts& parts, const Edition& edition) {
    const EditionConstants& constants = parts.constants;
    if (constants.LanguageCount == 1) {
        parts.pOptions->hideLanguageChoices();
        parts.pSearch->hideDisplayOrders();
    }
    // Editions whose two interfaces share a language offer no interface choice.
    if (edition.interfaceA.OwnLanguageName == constants.Lang1NameIntB) {
        parts.pOptions->hideInterfaceChoice(constants.CompactLayout == 1);
    }
}

} // namespace

int formWidth(const FormParts& parts) {
    return parts.client->width() + 2 * FormFrameWidth;
}

int formHeight(const FormParts& parts) {
    return parts.client->height() + CaptionBar::KHeight + 2 * FormFrameWidth;
}

void fitFormFrame(FormParts& parts) {
    parts.pResults->fitFixedGeometry();
    parts.pNotes->fitEditWidth(parts.constants.NotesEditWidth);
    layoutColumnWidths(parts);
    layoutCompact(parts);
    parts.pResults->placeScrollBar();
}

void fitFormToEdition(FormParts& parts, const Edition& edition) {
    const EditionConstants& constants = parts.constants;
    const SearchOptions startUp = startUpSearchOptions(constants);
    if (constants.OfferIgnoreAccents == 1) {
        parts.pOptions->offerIgnoreAccents();
    }
    parts.pOptions->setIgnoreAccents(startUp.ignoreAccents);
    layoutNotesPane(parts);
    layoutLanguageControls(parts, edition);
    AboutPanel* about = parts.pAbout;
    // The form has its final width only after layoutNotesPane, so centring any earlier would use
    // the wrong width.
    about->move((formWidth(parts) - about->width()) / 2, about->y());
    // The panel starts 190 high; closeAboutPanel later makes it 308.
    centreAboutPanel(parts, 190);
    parts.pSearch->setMaxLength(constants.SearchTextMaxLength);
    QProgressBar* progress = parts.progressSearch;
    // The bar takes its left edge and width from the search row, which the compact layout may have
    // narrowed.
    progress->setGeometry(parts.pSearch->x(), progress->y(), parts.pSearch->width(),
                          progress->height());
    parts.pOptions->setSearchInNotes(startUp.searchInNotes);
}

void centreAboutPanel(const FormParts& parts, int height) {
    parts.pAbout->centreVertically(height, formHeight(parts), CaptionBar::KHeight);
}

} // namespace glossary
