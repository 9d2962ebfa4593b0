#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace glossary {

// Offers a text to other programs (and to our own search box) by dragging it, as a copy
// only. Its text is empty except while a drag runs.
class TextDragSource : public QObject {
    Q_OBJECT

public:
    // DragOrigin is the control the drags start from; it must outlive the source.
    TextDragSource(QWidget* dragOrigin, QObject* parent);

    const QString& text() const { return m_text; }

    // Drags Text and waits until it is dropped or cancelled. The text is emptied afterwards,
    // whatever the outcome.
    void drag(const QString& text);

private:
    QWidget* m_origin;
    QString m_text;
};

} // namespace glossary
