#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

namespace glossary {

// The platform's drag detection for a control: once armed by a left-button press, it
// reports a drag when, with the button still held, the pointer leaves the drag rectangle
// (QApplication::startDragDistance) or stays down for the drag delay
// (QApplication::startDragTime). Releasing the button first disarms it.
class DragDetection : public QObject {
    Q_OBJECT

public:
    // Watches the client area of Control (a scroll area's viewport).
    DragDetection(QWidget* control, QObject* parent);

    // The left button went down at PressPosition (client-area coordinates).
    void arm(QPoint pressPosition);

signals:
    // A drag has begun while the left button is held.
    void dragDetected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void disarm();
    void report();

    QWidget* m_clientArea;
    QTimer m_holdTimer;
    QPoint m_pressPosition;
    bool m_armed = false;
};

} // namespace glossary
