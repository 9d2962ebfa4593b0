/*
 * Shows a read-only text with a scroll bar of its own and a menu to select and copy from it.
 * Filling, selecting, copying and opening the menu are left to a NotesPane, which the constructor
 * gives the edit and the scroll bar, while mouse and key events of the edit are routed to it from
 * here. Notes have to be shown before they are marked, with the same caption both times, since
 * marking skips the heading by its length. The panel starts hidden and waits for its owner to show
 * it.
 */
#include "app/NotesPanel.h"

#include "app/ContextMenuKeys.h"
#include "app/FormControls.h"
#include "presentation/ControlEvents.h"
#include "presentation/MarkAllWords.h"
#include "presentation/NotesPane.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>

namespace glossary {

NotesPanel::NotesPanel(QWidget* clientArea, const EditionConstants& constants)
    : QFrame(clientArea) {
    makePanel(*this, "pNotes", {512, 8, 312, 370}, "framed");
    hide();
    m_edit = place<QTextEdit>(this, "reNotes", {3, 2, 281, 365});
    m_edit->setReadOnly(true);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the edit's built-in menu away. The right button reaches openMenuAtPointer through
    // mousePressed instead.
    m_edit->setContextMenuPolicy(Qt::PreventContextMenu);
    m_scrollBar = place<QScrollBar>(this, "scrNotes", {285, 0, 19, 370});
    m_scrollBar->setOrientation(Qt::Vertical);
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menuNotes"));
    m_selectAll = menuItem(m_menu, "miSelectAll");
    m_copy = menuItem(m_menu, "miNotesCopy");
    // The window's font measures the notes' lines.
    m_pane = new NotesPane(m_edit, m_scrollBar, constants, clientArea->window(), this);

    const auto* events = new ControlEvents(m_edit, this);
    connect(events, &ControlEvents::mousePressed, this, &NotesPanel::openMenuAtPointer);
    connect(events, &ControlEvents::entered, this, &NotesPanel::entered);
    connect(m_selectAll, &QAction::triggered, m_pane, &NotesPane::selectAll);
    connect(m_copy, &QAction::triggered, m_pane, &NotesPane::copySelection);
    new ContextMenuKeys(
        m_edit, [this] { openMenuAtCaret(); }, [this] { m_pane->copySelection(); });
    // The notes are read with the caret as well as with the pointer, and Tab leaves them.
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->setTabChangesFocus(true);
}

void NotesPanel::showNotes(const QString& notes, const QString& caption) {
    m_pane->SetNotesText(notes, caption);
}

void NotesPanel::clear() {
    m_edit->clear();
}

// The search starts after the heading and the one character that follows it: a caption of 5
// letters gives position 6. Accents and language letters travel separately because FindFlags has
// no flag for them.
void NotesPanel::mark(const NotesMark& mark, const QString& caption) {
    QTextDocument::FindFlags options;
    options.setFlag(QTextDocument::FindWholeWords, mark.rules.wholeWordsOnly);
    options.setFlag(QTextDocument::FindCaseSensitively, mark.rules.caseSensitive);
    MarkAllWords(*m_edit, mark.text, NotesPane::markColour(), FontStyle::Underline,
                 {options, static_cast<int>(caption.size()) + 1, mark.rules.ignoreAccents,
                  mark.rules.languageLetters});
}

void NotesPanel::fitEditWidth(int editWidth) {
    move(516, y());
    resize(303, height());
    m_edit->resize(editWidth, m_edit->height());
    // The edit starts at x 3, so adding 5 leaves a gap of 2: an edit 270 wide ends at 273 and the
    // bar begins at 275.
    m_scrollBar->setGeometry(m_edit->width() + 5, m_scrollBar->y(), 19, m_scrollBar->height());
}

// Works from the present heights, so repeated calls add up. The tops stay where they are.
void NotesPanel::shorten(int by) {
    for (QWidget* control : std::initializer_list<QWidget*>{this, m_scrollBar, m_edit}) {
        control->resize(control->width(), control->height() - by);
    }
}

void NotesPanel::setWorking(bool working) {
    setEnabled(working);
    // Disabling the panel also disables its children, but the bar keeps a state of its own, which
    // must be switched back as well.
    m_scrollBar->setEnabled(working);
}

void NotesPanel::applyTexts(const WindowTexts& texts) {
    m_copy->setText(texts.strings.CopyText);
    m_selectAll->setText(texts.strings.SelectAllText);
    describeControl(m_edit, texts.notesText, texts.title);
    describeControl(m_scrollBar, texts.notesText, texts.title);
}

QWidget* NotesPanel::notesEdit() const {
    return m_edit;
}

void NotesPanel::openMenuAtPointer(Qt::MouseButton button) {
    // Other buttons are left to the edit, for placing the caret and selecting.
    if (button == Qt::RightButton) {
        m_pane->openMenu(*m_menu, *m_copy, QCursor::pos());
    }
}

void NotesPanel::openMenuAtCaret() {
    // cursorRect is in viewport coordinates, so the viewport has to map it to the screen. The
    // bottom corner makes the menu open below the caret's line.
    const QPoint caret = m_edit->cursorRect().bottomLeft();
    m_pane->openMenu(*m_menu, *m_copy, m_edit->viewport()->mapToGlobal(caret));
}

} // namespace glossary
