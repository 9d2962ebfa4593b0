#include "app/AccessibleParts.h"

#include "app/AboutPanel.h"
#include "app/AnnouncingLabel.h"
#include "app/CaptionBar.h"
#include "app/MainWindow.h"
#include "app/NotesPanel.h"
#include "app/OptionsPanel.h"
#include "app/PressablePicture.h"
#include "app/ResultsPane.h"
#include "app/SearchRow.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <array>

namespace glossary {

namespace {

// A part that owns menus: an open menu is a window of its own to Qt, which leaves it out of the
// tree; a screen reader reads it here, as a child of the part it belongs to, while it is open.
class MenuOwnerAccessible : public QAccessibleWidget {
public:
    MenuOwnerAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(openMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) {
            return QAccessibleWidget::child(index);
        }
        const QList<QMenu*> menus = openMenus();
        return index - own < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - own])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr) {
            const qsizetype menu = openMenus().indexOf(qobject_cast<QMenu*>(child->object()));
            if (menu >= 0) {
                return QAccessibleWidget::childCount() + static_cast<int>(menu);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QList<QMenu*> openMenus() const {
        QList<QMenu*> open;
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible()) {
                open << menu;
            }
        }
        return open;
    }
};

// A part inside the window that a screen reader should treat as a window of its own (the about
// panel as a dialog): it is active whenever the window holding it is, or a screen reader would
// take it for an inactive window and keep quiet about the focus inside it.
class InnerWindowAccessible : public QAccessibleWidget {
public:
    InnerWindowAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.active = widget()->isActiveWindow();
        return state;
    }
};

// A picture pressed through assistive technology as a click presses it.
class PressablePictureAccessible : public QAccessibleWidget {
public:
    explicit PressablePictureAccessible(PressablePicture* picture)
        : QAccessibleWidget(picture, picture->accessibleRole()), m_picture(picture) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            m_picture->press();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    PressablePicture* m_picture;
};

// The panels that only arrange controls a screen reader names on their own: fillers, which
// screen readers pass over, instead of Qt's frames, which they take for windows.
constexpr std::array ArrangingPanels{&CaptionBar::staticMetaObject, &ResultsPane::staticMetaObject,
                                     &SearchRow::staticMetaObject, &OptionsPanel::staticMetaObject,
                                     &NotesPanel::staticMetaObject};

bool isClass(const QString& className, const QMetaObject& meta) {
    return className == QLatin1String(meta.className());
}

QAccessibleInterface* partInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (isClass(className, TfMain::staticMetaObject)) {
        return new MenuOwnerAccessible(widget, QAccessible::Window);
    }
    if (isClass(className, AboutPanel::staticMetaObject)) {
        return new InnerWindowAccessible(widget, QAccessible::Dialog);
    }
    if (isClass(className, PressablePicture::staticMetaObject)) {
        return new PressablePictureAccessible(static_cast<PressablePicture*>(widget));
    }
    if (isClass(className, AnnouncingLabel::staticMetaObject)) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    for (const QMetaObject* panel : ArrangingPanels) {
        if (isClass(className, *panel)) {
            return new MenuOwnerAccessible(widget, QAccessible::Client);
        }
    }
    return nullptr;
}

} // namespace

void installAccessibleParts() {
    static const bool Installed = [] {
        QAccessible::installFactory(partInterface);
        return true;
    }();
    Q_UNUSED(Installed);
}

} // namespace glossary
