#include "app/AnnouncingLabel.h"

#include <QAccessible>

namespace glossary {

AnnouncingLabel::AnnouncingLabel(QWidget* parent) : QLabel(parent) {}

void AnnouncingLabel::showAndAnnounce(const QString& text) {
    setText(text);
    updateName();
    if (text.isEmpty()) {
        return;
    }
    // A notification that is shown is spoken; the label is shown already, so it is told so
    // once more.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void AnnouncingLabel::setEmptyName(const QString& name) {
    m_emptyName = name.trimmed();
    updateName();
}

void AnnouncingLabel::updateName() {
    const QString shown = text().trimmed();
    setAccessibleName(shown.isEmpty() ? m_emptyName : shown);
}

} // namespace glossary
