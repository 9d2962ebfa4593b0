// The window side of searching and browsing: the search box, the search button, the option
// boxes and the display order. The decisions and what the list holds are the search
// controller's; this file reads the controls, asks the controller and paints its answer.
#include "app/AboutPanel.h"
#include "app/MainWindow.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/ResultsPane.h"
#include "app/ScreenCursor.h"
#include "app/SearchRow.h"
#include "text/DroppedSearchText.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

namespace glossary {

SearchOptions TfMain::CurrentOptions() const {
    return pOptions->options(pSearch->displayOrder());
}

void TfMain::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void TfMain::ShowResultsCount() {
    lblResultsCount->setText(m_search.CountLabel());
    // The label grows to the right with a longer text, as the no-match text needs.
    lblResultsCount->resize(std::max(74, lblResultsCount->sizeHint().width()),
                            lblResultsCount->height());
}

void TfMain::ResetNotesPane() {
    pNotes->showNotes(QString(), QString());
}

// The controller's rows and the columns, in one reset of the list.
void TfMain::FillResults() {
    pResults->showRows(m_search.Rows(), m_edition.constants.LanguageCount == 2);
}

// Locks the window, shows the busy cursor and empties the list and the notes pane.
// listWidth is the list's width before locking, which the list keeps.
void TfMain::BeginLongOperation(int listWidth) {
    EnableControls(false);
    SetScreenCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    pResults->clear();
    pResults->setListWidth(listWidth);
    ResetNotesPane();
}

void TfMain::EndLongOperation() {
    SetScreenCursor(Qt::ArrowCursor);
    QCoreApplication::processEvents();
    // A browsing timer can tick while the about panel is open and rebuild the list under it;
    // the panel keeps the window locked, and the focus, until it closes.
    if (!pAbout->isHidden()) {
        return;
    }
    EnableControls(true);
    SetEditBoxFocus();
}

void TfMain::FullSearch() {
    const int listWidth = pResults->listWidth();
    const EditionConstants& constants = m_edition.constants;
    const SearchOptions options = CurrentOptions();
    const bool showProgress = ShowsSearchProgress(constants, options);
    const auto accepted = [&] {
        BeginLongOperation(listWidth);
        if (constants.NotesSearchable == 1) {
            pNotes->clear();
            ShowResultsCount();
            QCoreApplication::processEvents();
        }
        if (showProgress) {
            DisableThemesApp();
            progressSearch->setValue(0);
            progressSearch->show();
        }
    };
    const auto advance = [this] {
        progressSearch->setValue(std::min(progressSearch->value() + 1, progressSearch->maximum()));
        QCoreApplication::processEvents();
    };
    const FullSearchOutcome outcome = m_search.FullSearch(
        options, pSearch->text(), {accepted, showProgress ? advance : SearchProgressAdvance{}});
    if (outcome.TooShort) {
        ShowMessage(m_search.Messages().msgMinSearchLength);
        return;
    }
    // The cap is told while the list is still being filled: before its rows and columns show.
    if (outcome.CapReached) {
        SetScreenCursor(Qt::ArrowCursor);
        ShowMessage(m_search.Messages().msgTooManyMatches);
    }
    // Nothing found in a whole-list edition lists the whole glossary under the no-match count.
    FillResults();
    ShowResultsCount();
    if (!m_search.Rows().empty()) {
        pResults->selectRow(0, false);
    }
    if (showProgress) {
        progressSearch->hide();
        EnableThemesApp();
    }
    EndLongOperation();
}

void TfMain::ShowAllData() {
    BeginLongOperation(pResults->listWidth());
    m_search.ShowAllData(CurrentOptions().Order);
    FillResults();
    if (!m_search.Rows().empty()) {
        pResults->selectRow(0, false);
    }
    ShowResultsCount();
    EndLongOperation();
}

void TfMain::FirstLetterSearch(bool blnAppStart) {
    switch (m_search.FirstLetterSearch(CurrentOptions(), blnAppStart, pSearch->text())) {
    case FirstLetterSearchOutcome::Step::ShowAllData:
        ShowAllData();
        return;
    case FirstLetterSearchOutcome::Step::KeepList:
        return;
    case FirstLetterSearchOutcome::Step::ShowLetterGroup:
        break;
    }
    pResults->clear();
    ResetNotesPane();
    if (m_search.Content() != ListContent::LetterGroup) {
        return;
    }
    FillResults();
    pResults->selectRow(0, false);
    ShowResultsCount();
}

void TfMain::SearchListView(const QString& FindText) {
    const std::optional<int> row =
        m_search.SearchListView(FindText, CurrentOptions().IgnoreAccents);
    if (row.has_value()) {
        pResults->selectRow(*row, false);
    }
    // Every row passed over on the way gives the search box the focus back; an empty list, or
    // a match in row 0, passes over none.
    const int rowsPassedOver = row.value_or(static_cast<int>(m_search.Rows().size()));
    if (rowsPassedOver > 0) {
        SetEditBoxFocus();
    }
}

void TfMain::btnSearch1Click() {
    FullSearch();
}

void TfMain::EditSearchxChange() {
    const SearchBoxChange change = m_search.SearchTextChanged(pSearch->text());
    ShowResultsCount();
    switch (change) {
    case SearchBoxChange::StartFirstLetterTimer:
        pSearch->startFirstLetterTimer();
        break;
    case SearchBoxChange::PositionAtOnce:
        SearchListView(pSearch->text());
        break;
    case SearchBoxChange::ListLetterGroupAtOnce:
        FirstLetterSearch(false);
        break;
    case SearchBoxChange::StartListViewTimer:
        pSearch->startListViewTimer();
        break;
    }
}

void TfMain::timerListViewSearchTimer() {
    SearchListView(pSearch->text());
    pSearch->stopListViewTimer();
}

void TfMain::timerFirstLetterSearchTimer() {
    switch (m_search.FirstLetterTimerTick(pSearch->text(), CurrentOptions().Order)) {
    case EmptyBoxTick::Nothing:
        break;
    case EmptyBoxTick::ListStartLetter:
        FirstLetterSearch(true);
        break;
    case EmptyBoxTick::ShowAllThenSelectFirst:
        ShowAllData();
        pResults->selectRow(0, true);
        break;
    case EmptyBoxTick::SelectFirstRow:
        pResults->selectRow(0, true);
        break;
    }
    pSearch->stopFirstLetterTimer();
}

void TfMain::chkWholeWordsOnlyClick() {
    OptionChanged();
}

void TfMain::chkCaseSensitiveClick() {
    OptionChanged();
}

void TfMain::chkIgnoreAccentsClick() {
    OptionChanged();
}

void TfMain::OptionChanged() {
    m_search.ClearResultsCount();
    ShowResultsCount();
}

void TfMain::chkSearchInLang1Click() {
    LanguageBoxClicked(LanguageBox::Lang1);
}

void TfMain::chkSearchInLang2Click() {
    LanguageBoxClicked(LanguageBox::Lang2);
}

void TfMain::LanguageBoxClicked(LanguageBox clicked) {
    pOptions->setLanguageBoxes(m_search.LanguageBoxClicked(pOptions->languageBoxes(), clicked));
    ShowResultsCount();
}

void TfMain::rbDisplayOrder1Click() {
    switch (m_search.DisplayOrderChanged(pSearch->text())) {
    case DisplayOrderChange::RepeatFullSearch:
        FullSearch();
        break;
    case DisplayOrderChange::ListFromStart:
        FirstLetterSearch(true);
        break;
    case DisplayOrderChange::Nothing:
        break;
    case DisplayOrderChange::ListForTypedLetter:
        FirstLetterSearch(false);
        break;
    case DisplayOrderChange::ListThenPosition:
        FirstLetterSearch(false);
        SearchListView(pSearch->text());
        break;
    }
}

// Both display orders react alike; only the checked radio button differs.
void TfMain::rbDisplayOrder2Click() {
    rbDisplayOrder1Click();
}

} // namespace glossary

namespace glossary {

void TfMain::lvResultsSelectItem() {
    GetNotes();
}

void TfMain::DropTextTarget1Drop(const QString& dropped) {
    pSearch->setText(DroppedSearchText(dropped, m_edition.constants.SearchTextMaxLength));
    FullSearch();
}

void TfMain::GetNotes() {
    if (m_edition.constants.HasNotes != 1) {
        return;
    }
    const int row = pResults->selectedRow();
    if (row < 0) {
        return;
    }
    const QString caption = pResults->captionOf(row);
    pNotes->showNotes(m_search.NotesOfRow(row).value_or(QString()), caption);
    if (const std::optional<NotesMark> mark =
            m_search.NotesMarkOf(pSearch->text(), CurrentOptions())) {
        pNotes->mark(*mark, caption);
    }
}

void TfMain::reNotesEnter() {
    if (pAbout->isVisible()) {
        CloseAboutPanel();
    }
}

} // namespace glossary
