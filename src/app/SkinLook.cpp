/*
 * Tells the skin what kind of widget it has in hand, by class, object name, parents or the "look"
 * property, and builds its gradients. The tests that take a pointer answer false for null, so they
 * can be asked before anything else is known about the widget.
 */
#include "app/SkinLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLinearGradient>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVariant>

namespace glossary::skin {

QBrush verticalGradient(const QGradientStops& stops) {
    // In the bounding mode set below, 0 to 1 spans the height of the shape being filled, so one
    // brush fits a box of any size.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops(stops);
    return gradient;
}

QString lookOf(const QWidget& widget) {
    // A frame on which the property was never set gives an empty string as well.
    return qobject_cast<const QFrame*>(&widget) != nullptr ? widget.property("look").toString()
                                                           : QString();
}

bool isInRaisedPanel(const QWidget& widget) {
    // The search starts at the parent, so a raised panel is not inside itself.
    for (const QWidget* above = widget.parentWidget(); above != nullptr;
         above = above->parentWidget()) {
        if (lookOf(*above) == QLatin1String("raised")) {
            return true;
        }
    }
    return false;
}

bool isGrouped(const QWidget& widget) {
    for (const QWidget* above = widget.parentWidget(); above != nullptr;
         above = above->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(above) != nullptr) {
            return true;
        }
    }
    return false;
}

bool isCaptionButton(const QWidget* widget) {
    // The cast comes first, as it also rules out null before the parent is asked for.
    return qobject_cast<const QToolButton*>(widget) != nullptr &&
           widget->parentWidget() != nullptr &&
           widget->parentWidget()->objectName() == QLatin1String("skinCaption");
}

bool isCaptionText(const QWidget* widget) {
    return widget != nullptr && widget->objectName() == QLatin1String("skinCaptionText");
}

bool isPicture(const QWidget* widget) {
    return widget != nullptr && widget->objectName() == QLatin1String("Image2");
}

bool isMenu(const QWidget* widget) {
    return qobject_cast<const QMenu*>(widget) != nullptr;
}

bool isList(const QWidget* widget) {
    // Classes derived from these count too.
    return qobject_cast<const QTreeView*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

bool isVerticalScrollBar(const QWidget* widget) {
    const auto* bar = qobject_cast<const QScrollBar*>(widget);
    return bar != nullptr && bar->orientation() == Qt::Vertical;
}

bool isChoice(const QWidget* widget) {
    return qobject_cast<const QCheckBox*>(widget) != nullptr ||
           qobject_cast<const QRadioButton*>(widget) != nullptr;
}

} // namespace glossary::skin
