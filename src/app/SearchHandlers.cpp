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

SearchOptions TfMain::currentOptions() const {
    return m_form.pOptions->options(m_form.pSearch->displayOrder());
}

// The controller's rows and the columns, in one reset of the list; row 0 selected.
void TfMain::fillResults() {
    m_form.pResults->showRows(m_search.rows(), m_edition.constants.LanguageCount == 2,
                              currentOptions().order);
    if (!m_search.rows().empty()) {
        m_form.pResults->selectRow(0, false);
    }
}

void TfMain::FullSearch() {
    const int listWidth = m_form.pResults->listWidth();
    const SearchOptions options = currentOptions();
    const bool showProgress = showsSearchProgress(m_edition.constants, options);
    const auto accepted = [&] {
        m_form.beginLongOperation(listWidth);
        if (m_edition.constants.NotesSearchable == 1) {
            m_form.pNotes->clear();
            showResultsCount();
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
    if (outcome.tooShort) {
        m_form.showMessage(m_search.messages().msgMinSearchLength);
        return;
    }
    // The cap is told while the list is still being filled: before its rows and columns show.
    if (outcome.capReached) {
        setScreenCursor(Qt::ArrowCursor);
        m_form.showMessage(m_search.messages().msgTooManyMatches);
    }
    // Nothing found in a whole-list edition lists the whole glossary under the no-match count.
    fillResults();
    showResultsCount();
    if (showProgress) {
        m_form.endProgress();
    }
    m_form.endLongOperation();
}

void TfMain::ShowAllData() {
    m_form.beginLongOperation(m_form.pResults->listWidth());
    m_search.ShowAllData(currentOptions().order);
    fillResults();
    showResultsCount();
    m_form.endLongOperation();
}

void TfMain::FirstLetterSearch(bool appStart) {
    switch (m_search.FirstLetterSearch(currentOptions(), appStart, m_form.pSearch->text())) {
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
    if (m_search.content() == ListContent::LetterGroup) {
        fillResults();
        showResultsCount();
    }
}

void TfMain::SearchListView(const QString& findText) {
    const std::optional<int> row =
        m_search.SearchListView(findText, currentOptions().ignoreAccents);
    if (row.has_value()) {
        m_form.pResults->selectRow(*row, false);
    }
    // Every row passed over on the way gives the search box the focus back; an empty list, or
    // a match in row 0, passes over none.
    if (row.value_or(static_cast<int>(m_search.rows().size())) > 0) {
        SetEditBoxFocus();
    }
}

void TfMain::EditSearchxChange() {
    const SearchBoxChange change = m_search.searchTextChanged(m_form.pSearch->text());
    showResultsCount();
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
    switch (m_search.firstLetterTimerTick(m_form.pSearch->text(), currentOptions().order)) {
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

void TfMain::optionChanged() {
    m_search.clearResultsCount();
    showResultsCount();
}

void TfMain::languageBoxClicked(LanguageBox clicked) {
    OptionsPanel* options = m_form.pOptions;
    options->setLanguageBoxes(m_search.languageBoxClicked(options->languageBoxes(), clicked));
    showResultsCount();
}

void TfMain::rbDisplayOrder1Click() {
    switch (m_search.displayOrderChanged(m_form.pSearch->text())) {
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
    m_form.pSearch->setText(droppedSearchText(dropped, m_edition.constants.SearchTextMaxLength));
    FullSearch();
}

void TfMain::GetNotes() {
    const int row = m_form.pResults->selectedRow();
    if (m_edition.constants.HasNotes != 1 || row < 0) {
        return;
    }
    const QString caption = m_form.pResults->captionOf(row);
    m_form.pNotes->showNotes(m_search.notesOfRow(row).value_or(QString()), caption);
    if (const std::optional<NotesMark> mark =
            m_search.notesMarkOf(m_form.pSearch->text(), currentOptions())) {
        m_form.pNotes->mark(*mark, caption);
    }
}

} // namespace glossary
