#pragma once

// The window worked from the keyboard alone: shown and active, keys sent where a real keyboard
// sends them.

#include "WindowDriver.h"

#include <QApplication>
#include <QtTest>

namespace glossary::test {

// Keys go where a real keyboard sends them: to the widget with the focus, or to the open menu.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    QVERIFY2(target != nullptr, "nothing has the keyboard");
    QTest::keyClick(target, key, modifiers);
}

inline QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

// The window shown and active, its start-up about panel closed with Escape: the focus is in
// the search box.
struct ActiveWindow : WindowDriver {
    explicit ActiveWindow(const Edition& shown) : WindowDriver(shown) {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("the window did not become active");
        }
        press(Qt::Key_Escape);
    }
};

} // namespace glossary::test
