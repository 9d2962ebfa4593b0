#pragma once

// What a screen reader connected to the program would be told, recorded in the process: the
// accessibility events the widgets send while the spy lives.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

namespace glossary::test {

class AccessibleEventSpy {
public:
    struct Event {
        QAccessible::Event type;
        // The widget that sent it, and the object it is about (a cell of a list, say).
        QString senderName;
        QString name;
        QAccessible::Role role;
    };

    AccessibleEventSpy() {
        QAccessible::setActive(true);
        sCurrent = this;
        m_previous = QAccessible::installUpdateHandler(&record);
    }
    ~AccessibleEventSpy() {
        QAccessible::installUpdateHandler(m_previous);
        sCurrent = nullptr;
    }
    AccessibleEventSpy(const AccessibleEventSpy&) = delete;
    AccessibleEventSpy& operator=(const AccessibleEventSpy&) = delete;

    QList<Event> of(QAccessible::Event type) const {
        QList<Event> found;
        for (const Event& event : events) {
            if (event.type == type) {
                found << event;
            }
        }
        return found;
    }
    // The names of the senders of focus events, in order.
    QStringList focusSenders() const {
        QStringList senders;
        for (const Event& event : of(QAccessible::Focus)) {
            senders << event.senderName;
        }
        return senders;
    }
    QList<Event> events;

private:
    static void record(QAccessibleEvent* event) {
        if (sCurrent == nullptr) {
            return;
        }
        QAccessibleInterface* about = event->accessibleInterface();
        const QObject* sender = event->object();
        sCurrent->events << Event{event->type(),
                                  sender == nullptr ? QString() : sender->objectName(),
                                  about == nullptr ? QString() : about->text(QAccessible::Name),
                                  about == nullptr ? QAccessible::NoRole : about->role()};
    }

    static inline AccessibleEventSpy* sCurrent = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace glossary::test
