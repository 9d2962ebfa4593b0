#pragma once

// What every window test needs: the window's controls by name, a stand-in user for the modal
// message boxes the window opens, text dropped from another program, and the marks of a text.
// WindowDriver.h adds the main window itself.

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMessageBox>
#include <QMimeData>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace glossary::test {

// A control of the window by its object name; a missing control ends the test run, because
// every later check would read nonsense.
template <typename Control = QWidget> Control* find(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// A drag the window offered to other programs: its text and the actions it allows.
struct OfferedDrag {
    QString text;
    Qt::DropActions actions;
};

// The drags started from anywhere under Root that Qt has not deleted yet. On the offscreen
// platform a drag ends at once, refused by nobody's drop, and Qt deletes it only once the event
// loop runs again: what a drag offered can be read right after the move that started it.
inline QList<OfferedDrag> offeredDrags(const QObject& root) {
    QList<OfferedDrag> offered;
    for (const QDrag* drag : root.findChildren<QDrag*>()) {
        offered.append({drag->mimeData()->text(), drag->supportedActions()});
    }
    return offered;
}

inline QStringList offeredTexts(const QObject& root) {
    QStringList texts;
    for (const OfferedDrag& drag : offeredDrags(root)) {
        texts.append(drag.text);
    }
    return texts;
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

// Offers Text to Target as a drag from another program and drops it there when the drag is
// taken; returns whether the drop was taken. A drop is only delivered after an accepted enter.
inline bool dropText(QWidget& target, const QString& text, Qt::DropActions offered,
                     QPoint at = QPoint(5, 5)) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

using Run = std::pair<int, int>; // [first, end) of underlined characters

// The underlined runs of a document, neighbouring fragments joined.
inline std::vector<Run> underlinedRuns(const QTextDocument& document) {
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().fontUnderline()) {
                continue;
            }
            const int first = fragment.position();
            const int end = first + fragment.length();
            if (!runs.empty() && runs.back().second == first) {
                runs.back().second = end;
            } else {
                runs.emplace_back(first, end);
            }
        }
    }
    return runs;
}

} // namespace glossary::test
