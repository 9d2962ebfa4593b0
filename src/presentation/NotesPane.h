#pragma once

#include "edition/EditionConstants.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QScrollBar;
class QTextEdit;
class QWidget;

namespace glossary {

// The notes pane: the rich edit that shows the selected pair's notes, with a heading in
// one-language editions, and the separate scroll bar shown only while the text needs more
// height than the edit has. The edit's width follows the bar: narrow beside it, wide without.
class NotesPane : public QObject {
    Q_OBJECT

public:
    // Form is the window whose font measures a line of text.
    NotesPane(QTextEdit* reNotes, QScrollBar* scrNotes, const EditionConstants& constants,
              const QWidget* form, QObject* parent);

    // Shows the notes tmp of the row whose caption is item. Empty notes empty the pane.
    // Does nothing in editions without notes.
    void SetNotesText(const QString& tmp, const QString& item);

    // Opens Menu at ScreenPosition when the pane shows text, its copy item enabled exactly
    // when there is a selection. False when no menu opened.
    bool openMenu(QMenu& menu, QAction& copyItem, QPoint screenPosition) const;
    void selectAll();
    // Puts the selected text on the clipboard as plain text; without a selection the
    // clipboard keeps what it has.
    void copySelection() const;

    // The heading's size in points for a caption of CaptionLength characters.
    static int headingPointSize(qsizetype captionLength);
    // The heading's colour, also the colour of the marks of the search text.
    static QColor markColour();

private:
    void showHeading(const QString& item);
    void fitScrollBar();
    int laidOutLineCount() const;
    void setEditWidth(int width);
    void keepScrollBarInStep();

    QTextEdit* m_edit;
    QScrollBar* m_scrollBar;
    const EditionConstants& m_constants;
    const QWidget* m_form;
};

} // namespace glossary
