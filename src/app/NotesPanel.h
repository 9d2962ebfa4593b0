#pragma once

#include "app/WindowTexts.h"
#include "edition/EditionConstants.h"
#include "search/SearchController.h"

#include <QFrame>

class QAction;
class QMenu;
class QScrollBar;
class QTextEdit;

namespace glossary {

class NotesPane;

// The notes panel: the selected pair's notes with their own scroll bar, and the menu that
// selects and copies them (right button, Menu key, Shift+F10; Ctrl+C copies).
class NotesPanel : public QFrame {
    Q_OBJECT

public:
    NotesPanel(QWidget* clientArea, const EditionConstants& constants);

    // Shows notes under the heading caption; empty notes empty the panel.
    void showNotes(const QString& notes, const QString& caption);
    void clear();
    // Marks the notes as Mark says, after the heading of caption.
    void mark(const NotesMark& mark, const QString& caption);
    // The edit as wide as the edition's notes need, the scroll bar beside it.
    void fitEditWidth(int editWidth);
    void shorten(int by);
    // The edit and the scroll bar, besides the panel itself.
    void setWorking(bool working);
    void applyTexts(const WindowTexts& texts);
    QWidget* notesEdit() const;

signals:
    // The notes took the focus.
    void entered();

private:
    void openMenuAtPointer(Qt::MouseButton button);
    void openMenuAtCaret();

    QTextEdit* m_edit = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_copy = nullptr;
    NotesPane* m_pane = nullptr;
};

} // namespace glossary
