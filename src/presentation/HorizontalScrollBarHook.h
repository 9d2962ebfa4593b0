#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;

namespace glossary {

// Keeps a list free of a horizontal scroll bar, whatever its column widths: the bar is
// switched off for good and hidden again before the list handles any of its events.
// Installed on construction, removed on destruction, which should come before the list's.
class HorizontalScrollBarHook : public QObject {
    Q_OBJECT

public:
    explicit HorizontalScrollBarHook(QAbstractScrollArea* list);
    ~HorizontalScrollBarHook() override;

    HorizontalScrollBarHook(const HorizontalScrollBarHook&) = delete;
    HorizontalScrollBarHook& operator=(const HorizontalScrollBarHook&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideBar();

    QPointer<QAbstractScrollArea> m_list;
};

} // namespace glossary
