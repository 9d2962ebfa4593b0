// The window side of searching and browsing: the search box, the search button, the option
// boxes and the display order. The decisions and what the list holds are the search
// controller's; this file reads the controls, asks the controller and paints its answer.
#include "app/MainWindow.h"
#include "app/ScreenCursor.h"
#include "presentation/ResultsListModel.h"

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

void TfMain::ShowResultsCount() {
    lblResultsCount->setText(m_search.CountLabel());
    // The label grows to the right with a longer text, as the no-match text needs.
    lblResultsCount->resize(std::max(74, lblResultsCount->sizeHint().width()),
                            lblResultsCount->height());
}

void TfMain::ResetNotesPane() {
    SetNotesText(QString(), QString());
}

void TfMain::ClearResults() {
    m_resultsModel->Clear();
}

// The controller's rows and the columns, in one reset of the list.
void TfMain::FillResults() {
    const std::vector<ResultRow>& rows = m_search.Rows();
    std::vector<ResultsRow> shown;
    shown.reserve(rows.size());
    for (const ResultRow& row : rows) {
        shown.push_back({row.Caption, row.SubItem});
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
    const SearchOptions options = CurrentOptions();
    const bool showProgress = ShowsSearchProgress(constants, options);
    const auto accepted = [&] {
        BeginLongOperation(listWidth);
        if (constants.NotesSearchable == 1) {
            reNotes->clear();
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
        options, EditSearch->text(), {accepted, showProgress ? advance : SearchProgressAdvance{}});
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
        SelectRow(0, false);
    }
    if (showProgress) {
        progressSearch->hide();
        EnableThemesApp();
    }
    EndLongOperation();
}

void TfMain::ShowAllData() {
    BeginLongOperation(lvResults->width());
    m_search.ShowAllData(CurrentOptions().Order);
    FillResults();
    if (!m_search.Rows().empty()) {
        SelectRow(0, false);
    }
    ShowResultsCount();
    EndLongOperation();
}

void TfMain::FirstLetterSearch(bool blnAppStart) {
    switch (m_search.FirstLetterSearch(CurrentOptions(), blnAppStart, EditSearch->text())) {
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
    if (m_search.Content() != ListContent::LetterGroup) {
        return;
    }
    FillResults();
    SelectRow(0, false);
    ShowResultsCount();
}

void TfMain::SearchListView(const QString& FindText) {
    const std::optional<int> row = m_search.SearchListView(FindText, chkIgnoreAccents->isChecked());
    if (row.has_value()) {
        SelectRow(*row, false);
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
    const SearchBoxChange change = m_search.SearchTextChanged(EditSearch->text());
    ShowResultsCount();
    switch (change) {
    case SearchBoxChange::StartFirstLetterTimer:
        if (!timerFirstLetterSearch->isActive()) {
            timerFirstLetterSearch->start();
        }
        break;
    case SearchBoxChange::PositionAtOnce:
        SearchListView(EditSearch->text());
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
    SearchListView(EditSearch->text());
    timerListViewSearch->stop();
}

void TfMain::timerFirstLetterSearchTimer() {
    switch (m_search.FirstLetterTimerTick(EditSearch->text(), CurrentOptions().Order)) {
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
    const LanguageBoxes boxes = m_search.LanguageBoxClicked(
        {chkSearchInLang1->isChecked(), chkSearchInLang2->isChecked()}, clicked);
    chkSearchInLang1->setChecked(boxes.SearchInLang1);
    chkSearchInLang2->setChecked(boxes.SearchInLang2);
    ShowResultsCount();
}

void TfMain::rbDisplayOrder1Click() {
    switch (m_search.DisplayOrderChanged(EditSearch->text())) {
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
        SearchListView(EditSearch->text());
        break;
    }
}

// Both display orders react alike; only the checked radio button differs.
void TfMain::rbDisplayOrder2Click() {
    rbDisplayOrder1Click();
}

} // namespace glossary
