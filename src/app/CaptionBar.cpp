#include "app/CaptionBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace glossary {

CaptionBar::CaptionBar(QWidget* window) : QWidget(window), m_window(window) {
    setObjectName(QStringLiteral("skinCaption"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(2);

    m_systemButton = AddButton("skinSystemButton", QString());
    m_systemButton->setIcon(window->windowIcon());
    m_systemButton->setIconSize(QSize(16, 16));
    layout->addWidget(m_systemButton);
    connect(m_systemButton, &QToolButton::clicked, this, &CaptionBar::OpenSystemMenu);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("skinCaptionText"));
    m_caption->setText(window->windowTitle());
    layout->addWidget(m_caption, 1);
    window->installEventFilter(this);

    m_rollUpButton = AddButton("skinRollUpButton", tr("Roll up"));
    layout->addWidget(m_rollUpButton);
    connect(m_rollUpButton, &QToolButton::clicked, this, &CaptionBar::ToggleRolledUp);
    QToolButton* minimise = AddButton("skinMinimiseButton", tr("Minimise"));
    layout->addWidget(minimise);
    connect(minimise, &QToolButton::clicked, window, &QWidget::showMinimized);
    QToolButton* close = AddButton("skinCloseButton", tr("Close"));
    layout->addWidget(close);
    connect(close, &QToolButton::clicked, window, &QWidget::close);
}

QToolButton* CaptionBar::AddButton(const char* name, const QString& toolTip) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(18, 18);
    return button;
}

void CaptionBar::SetSystemMenu(QMenu* menu) {
    m_systemMenu = menu;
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

void CaptionBar::OpenSystemMenu() {
    if (m_systemMenu != nullptr) {
        m_systemMenu->popup(m_systemButton->mapToGlobal(QPoint(0, m_systemButton->height())));
    }
}

void CaptionBar::ToggleRolledUp() {
    m_rolledUp = !m_rolledUp;
    if (m_rolledUp) {
        m_unrolledHeight = m_window->height();
        m_window->setFixedHeight(geometry().bottom() + 2);
    } else {
        m_window->setFixedHeight(m_unrolledHeight);
    }
    m_rollUpButton->setProperty("rolledUp", m_rolledUp);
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
        ToggleRolledUp();
        event->accept();
    }
}

} // namespace glossary
