// The window side of the results list, the notes pane and text drag and drop. The behaviour
// lives in the presentation components; these handlers read the controls and hand over.
#include "app/MainWindow.h"
#include "presentation/ControlEvents.h"
#include "presentation/DragDetection.h"
#include "presentation/HorizontalScrollBarHook.h"
#include "presentation/NotesPane.h"
#include "presentation/PlainTextClipboard.h"
#include "presentation/PointedText.h"
#include "presentation/ResultsListModel.h"
#include "presentation/TextDragSource.h"
#include "presentation/TextDropTarget.h"
#include "text/DroppedSearchText.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTreeView>

namespace glossary {

void TfMain::CreatePresentationParts() {
    DropTextTarget1 = new TextDropTarget(EditSearch, this);
    DropTextTarget1->setObjectName(QStringLiteral("DropTextTarget1"));
    DropTextSource1 = new TextDragSource(lvResults, this);
    DropTextSource1->setObjectName(QStringLiteral("DropTextSource1"));
    m_resultsDragDetection = new DragDetection(lvResults, this);
    m_notesPane = new NotesPane(reNotes, scrNotes, m_edition.constants, this, this);

    connect(DropTextTarget1, &TextDropTarget::dropped, this, &TfMain::DropTextTarget1Drop);
    connect(m_resultsDragDetection, &DragDetection::dragDetected, this, &TfMain::DragOutOfResults);
    // The list must already have its model here: a view without one has no selection model to
    // connect to, and setting another model later would bring a new selection model that this
    // connection does not follow.
    connect(lvResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfMain::lvResultsSelectItem);
    const auto* listEvents = new ControlEvents(lvResults, this);
    connect(listEvents, &ControlEvents::mouseMoved, this, &TfMain::lvResultsMouseMove);
    connect(listEvents, &ControlEvents::mousePressed, this, &TfMain::lvResultsMouseDown);
    const auto* notesEvents = new ControlEvents(reNotes, this);
    connect(notesEvents, &ControlEvents::mousePressed, this, &TfMain::reNotesMouseDown);
    connect(notesEvents, &ControlEvents::entered, this, &TfMain::reNotesEnter);
    connect(miResultsCopy, &QAction::triggered, this, &TfMain::miResultsCopyClick);
    connect(miSelectAll, &QAction::triggered, this, &TfMain::miSelectAllClick);
    connect(miNotesCopy, &QAction::triggered, this, &TfMain::miNotesCopyClick);
}

void TfMain::InstallListViewHook() {
    m_listViewHook = std::make_unique<HorizontalScrollBarHook>(lvResults);
}

// Drops the hook here instead of leaving it to the destruction of the window's members. If no hook
// was installed, the reset does nothing.
void TfMain::FormDestroy() {
    m_listViewHook.reset();
}

// Runs when a selection is cleared as well as when one is made; GetNotes then finds no selected
// row and leaves the notes pane as it was.
void TfMain::lvResultsSelectItem() {
    GetNotes();
}

// Keeps the pointer's x because the copy action carries no position of its own: copying and
// dragging later pass this value with iColumn1Width to PointedText to pick the column.
void TfMain::lvResultsMouseMove(QPoint Position) {
    iLastMouseX = Position.x();
}

// A press acts only with a row selected. The menu needs the pointer in screen coordinates, so it
// takes QCursor::pos(), while the drag detection gets the position that came with the press.
void TfMain::lvResultsMouseDown(Qt::MouseButton Button, QPoint Position) {
    const QPoint pointer = QCursor::pos();
    const bool rowSelected = SelectedRow(*lvResults) >= 0;
    if (Button == Qt::RightButton && rowSelected) {
        menuResults->popup(pointer);
    } else if (Button == Qt::LeftButton && rowSelected) {
        m_resultsDragDetection->Arm(Position);
    }
}

// As with the right button, nothing opens while no row is selected.
void TfMain::lvResultsMenuKey() {
    const int row = SelectedRow(*lvResults);
    if (row < 0) {
        return;
    }
    // visualRect answers in viewport coordinates, so the viewport, not the list, has to map the
    // corner to the screen. The menu opens under the row's first cell.
    const QRect rowRect = lvResults->visualRect(m_resultsModel->index(row, 0));
    menuResults->popup(lvResults->viewport()->mapToGlobal(rowRect.bottomLeft()));
}

// With no text to take, the clipboard keeps what it holds.
void TfMain::miResultsCopyClick() {
    if (const std::optional<QString> text = PointedText(*lvResults, iLastMouseX, iColumn1Width)) {
        CopyPlainText(*text);
    }
}

// A drag needs a selected row to take its text from. Should the selection be gone by the time
// the drag is detected, no drag starts: one would only carry an empty text.
void TfMain::DragOutOfResults() {
    if (const std::optional<QString> text = PointedText(*lvResults, iLastMouseX, iColumn1Width)) {
        DropTextSource1->Drag(*text);
    }
}

void TfMain::DropTextTarget1Drop() {
    // The dropped text replaces the whole search text instead of being inserted at the caret. It
    // is first passed through DroppedSearchText with the edition's maximum length, and the search
    // follows at once without waiting for a key.
    EditSearch->setText(
        DroppedSearchText(DropTextTarget1->text(), m_edition.constants.SearchTextMaxLength));
    FullSearch();
}

// Shows the notes of the selected row and, if notes are searched too, marks the search text in
// them. HasNotes counts as set only when it is exactly 1.
void TfMain::GetNotes() {
    if (m_edition.constants.HasNotes != 1) {
        return;
    }
    const int row = SelectedRow(*lvResults);
    if (row < 0) {
        return;
    }
    const QString caption = m_resultsModel->Row(row).caption;
    // A row without notes still refreshes the pane, with its caption and an empty text, so the
    // previous row's notes do not stay beside the new selection.
    SetNotesText(m_search.NotesOfRow(row).value_or(QString()), caption);
    if (!chkSearchInNotes->isChecked()) {
        return;
    }
    // No mark text means nothing to underline; the notes set above stay shown.
    const std::optional<QString> markText = m_search.NotesMarkText(EditSearch->text());
    if (!markText) {
        return;
    }
    // With both boxes clear the flags stay empty, which in Qt means a search that ignores case and
    // finds parts of words. Qt has no flag for accents, so that choice travels separately as the
    // last argument.
    QTextDocument::FindFlags options;
    options.setFlag(QTextDocument::FindWholeWords, chkWholeWordsOnly->isChecked());
    options.setFlag(QTextDocument::FindCaseSensitively, chkCaseSensitive->isChecked());
    // Marking starts past the caption: one of 5 characters fills positions 0 to 4, and the start
    // passed is 6, which also skips the character after it.
    MarkAllWords(*reNotes, *markText, NotesPane::MarkColour(), FontStyle::Underline, options,
                 static_cast<int>(caption.size()) + 1, chkIgnoreAccents->isChecked());
}

void TfMain::SetNotesText(const QString& strTmp, const QString& strItem) {
    m_notesPane->SetNotesText(strTmp, strItem);
}

void TfMain::MarkAllWords(QTextEdit& RE, const QString& TheWord, const QColor& Color,
                          FontStyles Style, QTextDocument::FindFlags AOptions, int iStartFrom,
                          bool blnIgnoreAccents) {
    // The namespace must be written out: inside the class the bare name finds this method and
    // hides the free function of the same name.
    glossary::MarkAllWords(RE, TheWord, Color, Style,
                           {AOptions, iStartFrom, blnIgnoreAccents, &m_search.Letters()});
}

void TfMain::reNotesMouseDown(Qt::MouseButton Button) {
    if (Button == Qt::RightButton) {
        m_notesPane->OpenMenu(*menuNotes, *miNotesCopy, QCursor::pos());
    }
}

// The keyboard has no pointer position to offer, so the menu opens just below the caret, mapped
// from viewport to screen coordinates.
void TfMain::reNotesMenuKey() {
    const QPoint caret = reNotes->cursorRect().bottomLeft();
    m_notesPane->OpenMenu(*menuNotes, *miNotesCopy, reNotes->viewport()->mapToGlobal(caret));
}

// Moving the pointer into the notes is enough to close an open About panel; no click is needed.
void TfMain::reNotesEnter() {
    if (pAbout->isVisible()) {
        CloseAboutPanel();
    }
}

void TfMain::miSelectAllClick() {
    m_notesPane->SelectAll();
}

void TfMain::miNotesCopyClick() {
    m_notesPane->CopySelection();
}

} // namespace glossary
