/*
 * Fills a text edit with notes and decides from the wrapped line count whether a separate scroll
 * bar is needed beside it. Setting a text puts in the words, formats the heading if there is one,
 * then counts lines and sets bar and width together. The separate bar and the edit's own vertical
 * bar are connected both ways, so scrolling either moves the other. The menu and copy methods work
 * on the edit's current text and selection.
 */
#include "presentation/NotesPane.h"

#include "presentation/PlainTextClipboard.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

namespace glossary {

namespace {

constexpr qsizetype WidenBeforeTextLength = 100;
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

// The constants are kept by reference and the widgets as plain pointers, so they must stay alive
// while the pane is in use.
NotesPane::NotesPane(QTextEdit* reNotes, QScrollBar* scrNotes, const EditionConstants& constants,
                     const QWidget* form, QObject* parent)
    : QObject(parent), m_edit(reNotes), m_scrollBar(scrNotes), m_constants(constants),
      m_form(form) {
    keepScrollBarInStep();
}

// Longer captions get smaller type: 35 characters give 11 points, 36 to 40 give 10, and 41 give 8.
int NotesPane::headingPointSize(qsizetype captionLength) {
    if (captionLength > 40) {
        return 8;
    }
    if (captionLength < 36) {
        return 11;
    }
    return 10;
}

QColor NotesPane::markColour() {
    return QColor(139, 0, 0);
}

void NotesPane::SetNotesText(const QString& tmp, const QString& item) {
    if (m_constants.HasNotes != 1) {
        return;
    }
    // Long notes will need the bar: wrap them at the narrow width from the start.
    if (tmp.size() > WidenBeforeTextLength) {
        setEditWidth(m_constants.NotesEditWidth);
    }
    // The marks of the last notes leave their format as the edit's current one, which new
    // text would take on: every text starts from the plain format.
    m_edit->setCurrentCharFormat(QTextCharFormat());
    if (tmp.isEmpty()) {
        m_edit->clear();
        m_scrollBar->hide();
        setEditWidth(m_constants.NotesPaneWidth);
        return;
    }
    if (m_constants.LanguageCount == 1) {
        // The caption goes in first and is read back with the notes added, which leaves one blank
        // line between the two.
        m_edit->setPlainText(item + LineBreak + LineBreak);
        m_edit->setPlainText(m_edit->toPlainText() + tmp);
        // Formatted before the bar is fitted, because the larger bold type can wrap the caption
        // onto more lines.
        showHeading(item);
    } else {
        m_edit->setPlainText(tmp);
    }
    fitScrollBar();
}

// Relies on the caption standing at the very start of the document: its length alone marks where
// the heading ends.
void NotesPane::showHeading(const QString& item) {
    QTextCursor heading(m_edit->document());
    heading.setPosition(0);
    heading.setPosition(static_cast<int>(item.size()), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(markColour());
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    format.setFontPointSize(headingPointSize(item.size()));
    heading.mergeCharFormat(format);
    // A fresh cursor at 0 drops any selection and brings the top of the notes into view.
    QTextCursor start(m_edit->document());
    start.setPosition(0);
    m_edit->setTextCursor(start);
}

void NotesPane::fitScrollBar() {
    const int lineHeight =
        m_form->fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Jj")).height();
    // An exact fit needs no bar: with lines of 16 pixels and a height of 160, 10 lines fit and the
    // 11th shows it.
    if (lineHeight * laidOutLineCount() > m_edit->height()) {
        m_scrollBar->show();
        setEditWidth(m_constants.NotesEditWidth);
    } else {
        m_scrollBar->hide();
        setEditWidth(m_constants.NotesPaneWidth);
    }
}

// The lines as the edit wraps them at its present width, also before the edit has been
// shown (its own layout follows its size only once it is on screen).
int NotesPane::laidOutLineCount() const {
    QTextDocument& document = *m_edit->document();
    document.setTextWidth(m_edit->contentsRect().width());
    document.documentLayout()->documentSize(); // completes the layout
    int lines = 0;
    // A block is a paragraph and may wrap, so its laid-out lines are added up; counting blocks
    // would give too few.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        lines += layout != nullptr ? layout->lineCount() : 0;
    }
    return lines;
}

// The height stays as it is, since fitScrollBar measures the text against it.
void NotesPane::setEditWidth(int width) {
    m_edit->resize(width, m_edit->height());
}

void NotesPane::keepScrollBarInStep() {
    QScrollBar* own = m_edit->verticalScrollBar();
    const auto follow = [this, own] {
        m_scrollBar->setRange(own->minimum(), own->maximum());
        m_scrollBar->setPageStep(own->pageStep());
        m_scrollBar->setSingleStep(own->singleStep());
    };
    connect(own, &QScrollBar::rangeChanged, m_scrollBar, follow);
    // The two value connections do not chase each other: a scroll bar set to the value it already
    // has emits nothing.
    connect(own, &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_scrollBar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    // The signal reports only later changes, so the present range and steps are copied once here.
    follow();
}

bool NotesPane::openMenu(QMenu& menu, QAction& copyItem, QPoint screenPosition) const {
    if (m_edit->document()->isEmpty()) {
        return false;
    }
    copyItem.setEnabled(m_edit->textCursor().hasSelection());
    menu.popup(screenPosition);
    return true;
}

void NotesPane::selectAll() {
    m_edit->selectAll();
}

void NotesPane::copySelection() const {
    const QTextCursor cursor = m_edit->textCursor();
    if (cursor.hasSelection()) {
        // Going through the fragment gives ordinary line breaks; the cursor's selectedText would
        // put U+2029 between paragraphs.
        copyPlainText(cursor.selection().toPlainText());
    }
}

} // namespace glossary
