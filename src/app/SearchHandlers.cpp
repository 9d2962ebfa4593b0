// The window side of searching and browsing: the search box, the search button, the option
// boxes and the display order. The decisions are the search engine's; this file reads the
// controls, asks the engine and shows what it answers.
#include "app/MainWindow.h"
#include "app/ScreenCursor.h"
#include "presentation/ResultsListModel.h"
#include "search/Browsing.h"
#include "search/FullSearch.h"
#include "search/SearchBoxEvents.h"
#include "text/TextRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

namespace glossary {

GlossarySource TfMain::Source() const {
    const EntryDecipherer* decipherer = &*m_decipherer;
    return GlossarySource{m_store, m_edition.constants, [decipherer](const QString& stored) {
                              return decipherer->DecryptThis(stored);
                          }};
}

SearchOptions TfMain::CurrentOptions() const {
    SearchOptions options;
    options.WholeWordsOnly = chkWholeWordsOnly->isChecked();
    options.CaseSensitive = chkCaseSensitive->isChecked();
    options.IgnoreAccents = chkIgnoreAccents->isChecked();
    options.SearchInLang1 = chkSearchInLang1->isChecked();
    options.SearchInLang2 = chkSearchInLang2->isChecked();
    options.SearchInNotes = chkSearchInNotes->isChecked();
    options.Order =
        rbDisplayOrder1->isChecked() ? DisplayOrder::Lang1First : DisplayOrder::Lang2First;
    return options;
}

void TfMain::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void TfMain::SetResultsCount(const QString& text) {
    lblResultsCount->setText(text);
    // The label grows to the right with a longer text, as the no-match text needs.
    lblResultsCount->resize(std::max(74, lblResultsCount->sizeHint().width()),
                            lblResultsCount->height());
}

void TfMain::ResetNotesPane() {
    SetNotesText(QString(), QString());
}

void TfMain::ClearResults() {
    m_resultsModel->Clear();
    arrResultIDs.assign(static_cast<std::size_t>(m_store.iEntryCount), 0);
}

// Rows, their pair IDs and the columns, in one reset of the list.
void TfMain::FillResults(std::vector<ResultRow> rows) {
    arrResultIDs = ResultIDsOf(rows, m_store.iEntryCount);
    std::vector<ResultsRow> shown;
    shown.reserve(rows.size());
    for (ResultRow& row : rows) {
        shown.push_back({std::move(row.Caption), std::move(row.SubItem)});
    }
    const bool twoLanguages = m_edition.constants.LanguageCount == 2;
    m_resultsModel->SetRows(std::move(shown), twoLanguages ? 2 : 1);
    lvResults->header()->resizeSection(0, iColumn1Width);
    if (twoLanguages) {
        lvResults->header()->resizeSection(1, iColumn2Width);
    }
}

void TfMain::SelectRow(int row, bool scrollToTop) {
    const QModelIndex index = m_resultsModel->index(row, 0);
    lvResults->setCurrentIndex(index);
    lvResults->scrollTo(index, scrollToTop ? QAbstractItemView::PositionAtTop
                                           : QAbstractItemView::EnsureVisible);
}

// Locks the window, shows the busy cursor and empties the list and the notes pane.
// listWidth is the list's width before locking, which the list keeps.
void TfMain::BeginLongOperation(int listWidth) {
    EnableControls(false);
    SetScreenCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    ClearResults();
    lvResults->resize(listWidth, lvResults->height());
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
    const int listWidth = lvResults->width();
    const EditionConstants& constants = m_edition.constants;
    if (TrimControls(EditSearch->text()).size() < constants.MinSearchLength) {
        ShowMessage(m_messages.msgMinSearchLength);
        return;
    }
    BeginLongOperation(listWidth);
    const SearchOptions options = CurrentOptions();
    if (constants.NotesSearchable == 1) {
        reNotes->clear();
        SetResultsCount(QString());
        QCoreApplication::processEvents();
    }
    const bool showProgress = ShowsSearchProgress(constants, options);
    if (showProgress) {
        DisableThemesApp();
        progressSearch->setValue(0);
        progressSearch->show();
    }
    const auto advance = [this] {
        progressSearch->setValue(std::min(progressSearch->value() + 1, progressSearch->maximum()));
        QCoreApplication::processEvents();
    };
    FullSearchOutcome outcome = RunFullSearch(Source(), options, EditSearch->text(), m_messages,
                                              showProgress ? advance : SearchProgressAdvance{});
    const bool found = !outcome.Rows.empty();
    // The cap is told while the list is still being filled: before its rows and columns show.
    if (outcome.CapReached) {
        SetScreenCursor(Qt::ArrowCursor);
        ShowMessage(m_messages.msgTooManyMatches);
    }
    FillResults(std::move(outcome.Rows));
    SetResultsCount(outcome.CountLabel);
    if (found) {
        SelectRow(0, false);
    }
    if (showProgress) {
        progressSearch->hide();
        EnableThemesApp();
    }
    if (found) {
        blnAllDataShown = false;
    }
    if (outcome.ShowAllDataInstead) {
        ShowAllData();
        SetResultsCount(outcome.CountLabel);
    }
    EndLongOperation();
}

void TfMain::ShowAllData() {
    BeginLongOperation(lvResults->width());
    std::vector<ResultRow> rows = AllDataRows(Source(), CurrentOptions().Order);
    const bool any = !rows.empty();
    FillResults(std::move(rows));
    if (any) {
        SelectRow(0, false);
    }
    blnAllDataShown = true;
    SetResultsCount(QString());
    EndLongOperation();
}

void TfMain::FirstLetterSearch(bool blnAppStart) {
    FirstLetterSearchOutcome outcome = RunFirstLetterSearch(Source(), CurrentOptions(), blnAppStart,
                                                            EditSearch->text(), blnAllDataShown);
    switch (outcome.Action) {
    case FirstLetterSearchOutcome::Step::ShowAllData:
        ShowAllData();
        return;
    case FirstLetterSearchOutcome::Step::KeepList:
        return;
    case FirstLetterSearchOutcome::Step::ShowLetterGroup:
        break;
    }
    ClearResults();
    ResetNotesPane();
    if (!outcome.GroupFound) {
        return;
    }
    const bool any = !outcome.Rows.empty();
    FillResults(std::move(outcome.Rows));
    SelectRow(0, false);
    if (any) {
        SetResultsCount(QString());
    }
}

void TfMain::SearchListView(const QString& FindText) {
    const std::optional<int> row = glossary::SearchListView(
        m_resultsModel->rowCount(), [this](int r) { return m_resultsModel->Row(r).caption; },
        FindText, chkIgnoreAccents->isChecked());
    if (row.has_value()) {
        SelectRow(*row, false);
    }
    // Every row passed over on the way gives the search box the focus back; an empty list, or
    // a match in row 0, passes over none.
    const int rowsPassedOver = row.value_or(m_resultsModel->rowCount());
    if (rowsPassedOver > 0) {
        SetEditBoxFocus();
    }
}

void TfMain::btnSearch1Click() {
    FullSearch();
}

void TfMain::EditSearchxChange() {
    SetResultsCount(QString());
    switch (DecideSearchBoxChange(EditSearch->text(), m_edition.constants)) {
    case SearchBoxChange::StartFirstLetterTimer:
        if (!timerFirstLetterSearch->isActive()) {
            timerFirstLetterSearch->start();
        }
        break;
    case SearchBoxChange::PositionAtOnce:
        SearchListView(NavigationText(EditSearch->text()));
        break;
    case SearchBoxChange::ListLetterGroupAtOnce:
        FirstLetterSearch(false);
        break;
    case SearchBoxChange::StartListViewTimer:
        if (!timerListViewSearch->isActive()) {
            timerListViewSearch->start();
        }
        break;
    }
}

void TfMain::timerListViewSearchTimer() {
    SearchListView(NavigationText(EditSearch->text()));
    timerListViewSearch->stop();
}

void TfMain::timerFirstLetterSearchTimer() {
    switch (DecideEmptyBoxTick(EditSearch->text(), m_edition.constants, m_resultsModel->rowCount(),
                               blnAllDataShown)) {
    case EmptyBoxTick::Nothing:
        break;
    case EmptyBoxTick::ListStartLetter:
        FirstLetterSearch(true);
        break;
    case EmptyBoxTick::ShowAllThenSelectFirst:
        ShowAllData();
        SelectRow(0, true);
        break;
    case EmptyBoxTick::SelectFirstRow:
        SelectRow(0, true);
        break;
    }
    timerFirstLetterSearch->stop();
}

void TfMain::chkWholeWordsOnlyClick() {
    SetResultsCount(QString());
}

void TfMain::chkCaseSensitiveClick() {
    SetResultsCount(QString());
}

void TfMain::chkIgnoreAccentsClick() {
    SetResultsCount(QString());
}

// At least one language is always searched: unchecking the last one checks the other.
void TfMain::chkSearchInLang1Click() {
    if (!chkSearchInLang1->isChecked() && !chkSearchInLang2->isChecked()) {
        chkSearchInLang2->setChecked(true);
    }
    SetResultsCount(QString());
}

void TfMain::chkSearchInLang2Click() {
    if (!chkSearchInLang1->isChecked() && !chkSearchInLang2->isChecked()) {
        chkSearchInLang1->setChecked(true);
    }
    SetResultsCount(QString());
}

void TfMain::rbDisplayOrder1Click() {
    blnAllDataShown = false;
    switch (DecideDisplayOrderChange(lblResultsCount->text(), EditSearch->text(),
                                     m_resultsModel->rowCount())) {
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
        SearchListView(NavigationText(EditSearch->text()));
        break;
    }
}

// Both display orders react alike; only the checked radio button differs.
void TfMain::rbDisplayOrder2Click() {
    rbDisplayOrder1Click();
}

} // namespace glossary
