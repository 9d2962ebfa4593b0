#include "app/CaptionBar.h"

#include "app/WindowTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <windows.h>
#endif

namespace glossary {

#ifdef Q_OS_WIN
namespace {

// Alt+Space pressed in the window opens its own system menu, as the skin's frame does, not
// the one Windows keeps for framed windows.
class SystemMenuKeyFilter : public QAbstractNativeEventFilter {
public:
    SystemMenuKeyFilter(QWidget& window, CaptionBar& bar) : m_window(window), m_bar(bar) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const MSG& msg = *static_cast<const MSG*>(message);
        if (msg.message != WM_SYSKEYDOWN || msg.wParam != VK_SPACE ||
            m_window.windowHandle() == nullptr ||
            msg.hwnd != reinterpret_cast<HWND>(m_window.windowHandle()->winId())) {
            return false;
        }
        m_bar.openSystemMenu();
        return true;
    }

private:
    QWidget& m_window;
    CaptionBar& m_bar;
};

} // namespace
#endif

CaptionBar::CaptionBar(QWidget* window) : QWidget(window), m_window(window) {
    setObjectName(QStringLiteral("skinCaption"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(2);

    m_systemButton = addButton("skinSystemButton");
    m_systemButton->setIcon(window->windowIcon());
    m_systemButton->setIconSize(QSize(16, 16));
    // A button's shortcut is also announced with the button by screen readers.
    m_systemButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    layout->addWidget(m_systemButton);
    connect(m_systemButton, &QToolButton::clicked, this, &CaptionBar::openSystemMenu);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("skinCaptionText"));
    m_caption->setText(window->windowTitle());
    layout->addWidget(m_caption, 1);
    window->installEventFilter(this);

    // Checkable, so that screen readers tell whether the window is rolled up.
    m_rollUpButton = addButton("skinRollUpButton");
    m_rollUpButton->setCheckable(true);
    layout->addWidget(m_rollUpButton);
    connect(m_rollUpButton, &QToolButton::toggled, this, &CaptionBar::setRolledUp);
    m_minimiseButton = addButton("skinMinimiseButton");
    layout->addWidget(m_minimiseButton);
    connect(m_minimiseButton, &QToolButton::clicked, window, &QWidget::showMinimized);
    m_closeButton = addButton("skinCloseButton");
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QToolButton::clicked, window, &QWidget::close);
#ifdef Q_OS_WIN
    m_systemMenuKey = std::make_unique<SystemMenuKeyFilter>(*window, *this);
    QCoreApplication::instance()->installNativeEventFilter(m_systemMenuKey.get());
#endif
}

// The filter takes itself out of the application's list as it goes.
CaptionBar::~CaptionBar() = default;

// The buttons stay out of the tab order, as a system frame's buttons do: the keyboard reaches
// what they do through the system menu and the window manager's keys.
QToolButton* CaptionBar::addButton(const char* name) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(18, 18);
    return button;
}

void CaptionBar::setSystemMenu(QMenu* menu) {
    m_systemMenu = menu;
}

void CaptionBar::applyTexts(const WindowTexts& texts) {
    // Every button is described by the window it acts on.
    const auto describe = [&texts](QToolButton* button, const QString& name) {
        button->setToolTip(name);
        button->setAccessibleName(name);
        button->setAccessibleDescription(texts.title);
    };
    describe(m_systemButton, texts.strings.SystemMenuText);
    describe(m_rollUpButton, texts.strings.RollUpText);
    describe(m_minimiseButton, texts.strings.MinimiseText);
    describe(m_closeButton, texts.strings.CloseText);
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        if (event->type() == QEvent::WindowTitleChange) {
            m_caption->setText(m_window->windowTitle());
        } else if (event->type() == QEvent::WindowIconChange) {
            m_systemButton->setIcon(m_window->windowIcon());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CaptionBar::openSystemMenu() {
    if (m_systemMenu != nullptr) {
        m_systemMenu->popup(m_systemButton->mapToGlobal(QPoint(0, m_systemButton->height())));
    }
}

void CaptionBar::setRolledUp(bool rolledUp) {
    if (rolledUp) {
        m_unrolledHeight = m_window->height();
        m_window->setFixedHeight(geometry().bottom() + 2);
    } else {
        m_window->setFixedHeight(m_unrolledHeight);
    }
    m_rollUpButton->setProperty("rolledUp", rolledUp);
    m_rollUpButton->style()->unpolish(m_rollUpButton);
    m_rollUpButton->style()->polish(m_rollUpButton);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The window manager moves the window where it can; bare X servers refuse, and then the
    // window follows the pointer by hand.
    QWindow* handle = m_window->windowHandle();
    m_movingByHand = handle == nullptr || !handle->startSystemMove();
    m_grabOffset = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
    event->accept();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_movingByHand && (event->buttons() & Qt::LeftButton) != 0) {
        m_window->move(event->globalPosition().toPoint() - m_grabOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    m_movingByHand = false;
    QWidget::mouseReleaseEvent(event);
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_rollUpButton->toggle();
        event->accept();
    }
}

} // namespace glossary
