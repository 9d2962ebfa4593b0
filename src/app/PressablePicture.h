#pragma once

#include <QAccessible>
#include <QLabel>

namespace glossary {

// A picture that acts when clicked, and is pressed alike by the keyboard and by assistive
// technology (through its press action), so that every way in runs the same handler.
class PressablePicture : public QLabel {
    Q_OBJECT

public:
    // role: what assistive technology is told the picture is (a link, a button, a graphic).
    PressablePicture(QWidget* parent, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return m_role; }
    // Does what a click does, unless the picture is disabled.
    void press();

signals:
    void pressed();

private:
    QAccessible::Role m_role;
};

} // namespace glossary
