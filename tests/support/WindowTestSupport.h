#pragma once

// What every window test needs: the window's controls by name, and a stand-in user for the
// modal message boxes the window opens.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace glossary::test {

// A control of the window by its object name; a missing control ends the test run, because
// every later check would read nonsense.
template <typename Control = QWidget> Control* Find(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// Clicks OK on every message box opened while it lives, and keeps what each one showed.
// The boxes are modal, so the window's code waits in their loop; a timer is the only way in.
class MessageBoxWatcher : public QObject {
public:
    MessageBoxWatcher() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                titles << box->windowTitle();
                icons << box->icon();
                if (whileShown) {
                    whileShown();
                }
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(10);
    }

    qsizetype count() const { return texts.size(); }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    // Looks at the window while a box is open, before OK is clicked.
    std::function<void()> whileShown;

private:
    QTimer m_timer;
};

} // namespace glossary::test
