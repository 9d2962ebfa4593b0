#pragma once

// Small helpers that place the designed controls of the window's parts.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace glossary {

template <typename Control, typename... Settings>
Control* place(QWidget* parent, const char* name, const QRect& geometry, Settings... settings) {
    auto* control = new Control(parent, settings...);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Shows a picture of the program's resources on label, scaled to its size.
inline void showPicture(QLabel* label, const char* resource) {
    label->setPixmap(QPixmap(QString::fromLatin1(resource)));
    label->setScaledContents(true);
}

inline QLabel* picture(QWidget* parent, const char* name, const QRect& geometry,
                       const char* resource) {
    auto* picture = place<QLabel>(parent, name, geometry);
    showPicture(picture, resource);
    return picture;
}

// An item of a menu, named; its text comes with the interface language.
inline QAction* menuItem(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// A part of the window is a panel of the client area, drawn by the skin in one of its looks
// ("plain", "framed", "raised").
inline void makePanel(QFrame& panel, const char* name, const QRect& geometry, const char* look) {
    panel.setObjectName(QString::fromLatin1(name));
    panel.setGeometry(geometry);
    panel.setProperty("look", QString::fromLatin1(look));
}

// Whether a mouse event that reached Surface is Surface's own: it landed on its bare area, or
// on a disabled control, through which clicks fall to what lies below. An event that an
// enabled control let pass to its parent (a label, the frame of a memo) is not.
inline bool landedOn(const QWidget& surface, QPoint position) {
    const QWidget* hit = surface.childAt(position);
    while (hit != nullptr && !hit->isEnabled()) {
        hit = hit->parentWidget();
    }
    return hit == nullptr || hit == &surface;
}

// Tab enters a group of radio buttons at the group's first button in the tab order: the checked
// one is kept first, so that Tab lands on the choice that is made, and a screen reader reads it.
inline void keepFirstInTabOrder(QWidget* checked, QWidget* other) {
    QWidget::setTabOrder(checked, other);
}

// Names a control and describes it for screen readers.
inline void describeControl(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name.trimmed());
    control->setAccessibleDescription(description.trimmed());
}

} // namespace glossary
