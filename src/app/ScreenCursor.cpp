/*
 * Drives Qt's override cursor stack so that a call adds an entry only when the stack is empty; the
 * arrow pops every entry, whoever pushed it.
 */
#include "app/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace glossary {

void setScreenCursor(Qt::CursorShape shape) {
    if (shape == Qt::ArrowCursor) {
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    } else if (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
    }
}

} // namespace glossary
