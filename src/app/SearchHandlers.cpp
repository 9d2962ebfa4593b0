// The window side of searching and browsing: the search box, the search button, the option
// boxes and the display order. The decisions and what the list holds are the search
// controller's; this file reads the controls, asks the controller and paints its answer.
#include "app/MainWindow.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/ResultsPane.h"
#include "text/DroppedSearchText.h"

#include <QCoreApplication>

namespace glossary {

SearchOptions TfMain::CurrentOptions() const {
    return m_form.pOptions->options(m_form.pSearch->displayOrder());
}

// The controller's rows and the columns, in one reset of the list; row 0 selected.
void TfMain::FillResults() {
    m_form.pResults->showRows(m_search.Rows(), m_edition.constants.LanguageCount == 2,
                              CurrentOptions().Order);
    if (!m_search.Rows().empty()) {
        m_form.pResults->selectRow(0, false);
    }
}

void TfMain::FullSearch() {
    const int listWidth = m_form.pResults->listWidth();
    const SearchOptions options = CurrentOptions();
    const bool showProgress = ShowsSearchProgress(m_edition.constants, options);
    const auto accepted = [&] {
        m_form.beginLongOperation(listWidth);
        if (m_edition.constants.NotesSearchable == 1) {
            m_form.pNotes->clear();
            ShowResultsCount();
            QCoreApplication::processEvents();
        }
        if (showProgress) {
            m_form.startProgress();
        }
    };
    const auto advance = [this] {
        m_form.advanceProgress();
    };
    const FullSearchOutcome outcome =
        m_search.FullSearch(options, m_form.pSearch->text(),
                            {accepted, showProgress ? advance : SearchProgressAdvance{}});
    if (outcome.TooShort) {
        m_form.showMessage(m_search.Messages().msgMinSearchLength);
        return;
    }
    // The cap is told while the list is still being filled: before its rows and columns show.
    if (outcome.CapReached) {
        SetScreenCursor(Qt::ArrowCursor);
        m_form.showMessage(m_search.Messages().msgTooManyMatches);
    }
    // Nothing found in a whole-list edition lists the whole glossary under the no-match count.
    FillResults();
    ShowResultsCount();
    if (showProgress) {
        m_form.endProgress();
    }
    m_form.endLongOperation();
}

void TfMain::ShowAllData() {
    m_form.beginLongOperation(m_form.pResults->listWidth());
    m_search.ShowAllData(CurrentOptions().Order);
    FillResults();
    ShowResultsCount();
    m_form.endLongOperation();
}

void TfMain::FirstLetterSearch(bool blnAppStart) {
    switch (m_search.FirstLetterSearch(CurrentOptions(), blnAppStart, m_form.pSearch->text())) {
    case FirstLetterSearchOutcome::Step::ShowAllData:
        ShowAllData();
        return;
    case FirstLetterSearchOutcome::Step::KeepList:
        return;
    case FirstLetterSearchOutcome::Step::ShowLetterGroup:
        break;
    }
    m_form.pResults->clear();
    m_form.pNotes->showNotes(QString(), QString());
    if (m_search.Content() == ListContent::LetterGroup) {
        FillResults();
        ShowResultsCount();
    }
}

void TfMain::SearchListView(const QString& FindText) {
    const std::optional<int> row =
        m_search.SearchListView(FindText, CurrentOptions().IgnoreAccents);
    if (row.has_value()) {
        m_form.pResults->selectRow(*row, false);
    }
    // Every row passed over on the way gives the search box the focus back; an empty list, or
    // a match in row 0, passes over none.
    if (row.value_or(static_cast<int>(m_search.Rows().size())) > 0) {
        SetEditBoxFocus();
    }
}

void TfMain::EditSearchxChange() {
    const SearchBoxChange change = m_search.SearchTextChanged(m_form.pSearch->text());
    ShowResultsCount();
    switch (change) {
    case SearchBoxChange::StartFirstLetterTimer:
        m_form.pSearch->startFirstLetterTimer();
        break;
    case SearchBoxChange::PositionAtOnce:
        SearchListView(m_form.pSearch->text());
        break;
    case SearchBoxChange::ListLetterGroupAtOnce:
        FirstLetterSearch(false);
        break;
    case SearchBoxChange::StartListViewTimer:
        m_form.pSearch->startListViewTimer();
        break;
    }
}

void TfMain::timerListViewSearchTimer() {
    SearchListView(m_form.pSearch->text());
    m_form.pSearch->stopListViewTimer();
}

void TfMain::timerFirstLetterSearchTimer() {
    switch (m_search.FirstLetterTimerTick(m_form.pSearch->text(), CurrentOptions().Order)) {
    case EmptyBoxTick::Nothing:
        break;
    case EmptyBoxTick::ListStartLetter:
        FirstLetterSearch(true);
        break;
    case EmptyBoxTick::ShowAllThenSelectFirst:
        ShowAllData();
        m_form.pResults->selectRow(0, true);
        break;
    case EmptyBoxTick::SelectFirstRow:
        m_form.pResults->selectRow(0, true);
        break;
    }
    m_form.pSearch->stopFirstLetterTimer();
}

void TfMain::OptionChanged() {
    m_search.ClearResultsCount();
    ShowResultsCount();
}

void TfMain::LanguageBoxClicked(LanguageBox clicked) {
    OptionsPanel* options = m_form.pOptions;
    options->setLanguageBoxes(m_search.LanguageBoxClicked(options->languageBoxes(), clicked));
    ShowResultsCount();
}

void TfMain::rbDisplayOrder1Click() {
    switch (m_search.DisplayOrderChanged(m_form.pSearch->text())) {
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
        SearchListView(m_form.pSearch->text());
        break;
    }
}

void TfMain::DropTextTarget1Drop(const QString& dropped) {
    m_form.pSearch->setText(DroppedSearchText(dropped, m_edition.constants.SearchTextMaxLength));
    FullSearch();
}

void TfMain::GetNotes() {
    const int row = m_form.pResults->selectedRow();
    if (m_edition.constants.HasNotes != 1 || row < 0) {
        return;
    }
    const QString caption = m_form.pResults->captionOf(row);
    m_form.pNotes->showNotes(m_search.NotesOfRow(row).value_or(QString()), caption);
    if (const std::optional<NotesMark> mark =
            m_search.NotesMarkOf(m_form.pSearch->text(), CurrentOptions())) {
        m_form.pNotes->mark(*mark, caption);
    }
}

} // namespace glossary
