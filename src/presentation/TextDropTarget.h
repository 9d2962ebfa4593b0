#pragma once

#include <QObject>
#include <QString>

class QDropEvent;
class QWidget;

namespace glossary {

// Makes a control a target for text dropped from any program. Drops that can be made as a
// copy or a link are taken (a drag that only offers a move is refused), provided they carry
// text. The control's own drop handling (a line edit would insert the text at the pointer)
// does not run: the owner decides what a drop means, through the dropped() signal.
class TextDropTarget : public QObject {
    Q_OBJECT

public:
    // Watches Target for as long as both live; the target is made to accept drops.
    TextDropTarget(QWidget* target, QObject* parent);

    // The text of the last drop.
    const QString& text() const { return m_text; }

signals:
    // A drop was taken; text() holds its text.
    void dropped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the action the drop will be made with; false when the drop cannot be taken.
    static bool chooseDropAction(QDropEvent& event);

    QWidget* m_target;
    QString m_text;
};

} // namespace glossary
