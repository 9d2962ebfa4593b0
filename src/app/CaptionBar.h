#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace glossary {

// The window's own title bar, drawn by the skin: the system-menu button with the window's
// icon, the caption, and the buttons roll up, minimise and close. The window is dragged by
// this bar only.
class CaptionBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;

    explicit CaptionBar(QWidget* window);

    // The menu the system-menu button opens.
    void SetSystemMenu(QMenu* menu);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddButton(const char* name, const QString& toolTip);
    void OpenSystemMenu();
    void ToggleRolledUp();

    QWidget* m_window;
    QToolButton* m_systemButton = nullptr;
    QLabel* m_caption = nullptr;
    QToolButton* m_rollUpButton = nullptr;
    QMenu* m_systemMenu = nullptr;
    bool m_rolledUp = false;
    int m_unrolledHeight = 0;
    bool m_movingByHand = false;
    QPoint m_grabOffset;
};

} // namespace glossary
