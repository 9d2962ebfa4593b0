#pragma once

#include <QLabel>

namespace glossary {

// A label whose every new text is told to assistive technology at once, as a notification
// that a screen reader speaks wherever the focus is: the outcome of an action that leaves the
// focus elsewhere. Its accessible name is the text it shows, or while it shows none, what it
// is for.
class AnnouncingLabel : public QLabel {
    Q_OBJECT

public:
    explicit AnnouncingLabel(QWidget* parent);

    // Shows text; a text that is not empty is announced, even the one already shown.
    void showAndAnnounce(const QString& text);
    // What the label is called while it shows nothing.
    void setEmptyName(const QString& name);

private:
    void updateName();

    QString m_emptyName;
};

} // namespace glossary
