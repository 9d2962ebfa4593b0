#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDrag;
class QWidget;

namespace glossary {

// Offers a text to other programs (and to our own search box) by dragging it, as a copy
// only. Its text is empty except while a drag runs.
class TextDragSource : public QObject {
    Q_OBJECT

public:
    // Runs a prepared drag with the actions it may end in and returns when it has ended.
    using DragLoop = std::function<void(QDrag& drag, Qt::DropActions actions)>;

    // DragOrigin is the control the drags start from; it must outlive the source.
    TextDragSource(QWidget* dragOrigin, QObject* parent);

    const QString& text() const { return m_text; }

    // Replaces the platform's drag loop, for example to drive a drag without a pointer.
    void setDragLoop(DragLoop loop);

    // Drags Text and waits until it is dropped or cancelled. The text is emptied afterwards,
    // whatever the outcome, also when the drag fails.
    void drag(const QString& text);

private:
    QWidget* m_origin;
    DragLoop m_dragLoop;
    QString m_text;
};

} // namespace glossary
