#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QWidget>
#include <memory>

class QLabel;
class QMenu;
class QToolButton;

namespace glossary {

struct WindowTexts;

// The window's own title bar, drawn by the skin: the system-menu button with the window's
// icon, the caption, and the buttons roll up, minimise and close. The window is dragged by
// this bar only. As on a window with a system frame, Alt+Space opens the system menu.
class CaptionBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int KHeight = 22;

    explicit CaptionBar(QWidget* window);
    ~CaptionBar() override;
    CaptionBar(const CaptionBar&) = delete;
    CaptionBar& operator=(const CaptionBar&) = delete;

    // The menu the system-menu button opens.
    void setSystemMenu(QMenu* menu);
    void openSystemMenu();
    // What the buttons say as tool tips and to screen readers, in one interface language.
    void applyTexts(const WindowTexts& texts);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(const char* name);
    void setRolledUp(bool rolledUp);

    QWidget* m_window;
    QToolButton* m_systemButton = nullptr;
    QLabel* m_caption = nullptr;
    QToolButton* m_rollUpButton = nullptr;
    QToolButton* m_minimiseButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QMenu* m_systemMenu = nullptr;
    int m_unrolledHeight = 0;
    bool m_movingByHand = false;
    QPoint m_grabOffset;
    // Windows takes Alt+Space for its own system menu before Qt sees the key; this hands it
    // to the window's menu instead. None elsewhere.
    std::unique_ptr<QAbstractNativeEventFilter> m_systemMenuKey;
};

} // namespace glossary
