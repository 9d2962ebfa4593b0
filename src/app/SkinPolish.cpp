/*
 * Prepares a widget before it is first shown under this skin: palette, font and the attributes
 * that hand background and hover painting to the style. SkinStyle::polish runs Fusion's own
 * polish, then the steps for panels, for kinds of control, for caption buttons and labels, and
 * last for widgets known by object name. Each step reads the widget's current palette, changes
 * some roles and writes it back, so a later step overrides an earlier one where both set the same
 * role.
 */
#include "app/SkinLook.h"
#include "app/SkinParts.h"
#include "app/SkinStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace glossary {

namespace skin {

namespace {

// The three states a palette holds colours for; looping over them leaves no state with its former
// brush.
constexpr QPalette::ColorGroup AllGroups[] = {QPalette::Active, QPalette::Disabled,
                                              QPalette::Inactive};

// What the widget paints its background with, in every state, and what its children inherit.
void setBackground(QWidget& widget, const QBrush& brush) {
    // Starting from the current palette keeps the roles not touched here, such as text and
    // highlight colours.
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : AllGroups) {
        palette.setBrush(group, QPalette::Base, brush);
        palette.setBrush(group, QPalette::Button, brush);
        // Covers a widget whose background role was set to something other than the three fixed
        // roles here.
        palette.setBrush(group, widget.backgroundRole(), brush);
        palette.setBrush(group, QPalette::Window, brush);
    }
    widget.setPalette(palette);
}

// What the widget writes with, in the given states.
void setForeground(QWidget& widget, const QColor& colour,
                   std::initializer_list<QPalette::ColorGroup> groups) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : groups) {
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, widget.foregroundRole(), colour);
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget.setPalette(palette);
}

void setForeground(QWidget& widget, const QColor& colour) {
    setForeground(widget, colour, {QPalette::Active, QPalette::Disabled, QPalette::Inactive});
}

// Without a colour group, setColor writes the active, inactive and disabled states alike.
void setHighlight(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Highlight, colour);
    widget.setPalette(palette);
}

// Background brushes per state: Normal for the active and inactive window, the other for a
// disabled control.
void setBackground(QWidget& widget, const QBrush& normal, const QBrush& disabled) {
    // Fills all three states first, the disabled one included, which the lines below then replace.
    setBackground(widget, normal);
    // Read again after the call above: a copy taken before it would put back the old active and
    // inactive brushes.
    QPalette palette = widget.palette();
    palette.setBrush(QPalette::Disabled, QPalette::Base, disabled);
    palette.setBrush(QPalette::Disabled, QPalette::Button, disabled);
    palette.setBrush(QPalette::Disabled, widget.backgroundRole(), disabled);
    palette.setBrush(QPalette::Disabled, QPalette::Window, disabled);
    widget.setPalette(palette);
}

// Matches the exact object name, so renaming a widget drops its look here, and the name must be
// set before the widget is polished. Widgets with other names are left as the earlier steps made
// them.
void polishNamed(QWidget& widget) {
    const QString name = widget.objectName();
    if (name == QLatin1String("fMain") || name == QLatin1String("clientArea")) {
        setBackground(widget, WindowColour);
        widget.setAttribute(Qt::WA_StyledBackground);
    } else if (name == QLatin1String("skinCaption")) {
        setBackground(widget, captionBrush());
    } else if (name == QLatin1String("skinCaptionText")) {
        setForeground(widget, Qt::white);
        QFont bold = widget.font();
        bold.setBold(true);
        widget.setFont(bold);
    } else if (name == QLatin1String("lblAboutTitle")) {
        setForeground(widget, QColor(0x1f, 0x4f, 0x96));
        QFont larger = widget.font();
        // A size in pixels takes the place of any point size the font had.
        larger.setPixelSize(15);
        widget.setFont(larger);
    } else if (name == QLatin1String("lblAboutAppID")) {
        setForeground(widget, QColor(0x44, 0x57, 0x75));
    } else if (name == QLatin1String("imgInfo")) {
        // Greyed out, the info picture is shaded against the application's window colour
        // rather than the client area's: the lighter grey it has always had.
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Disabled, QPalette::Window,
                         QApplication::palette().color(QPalette::Disabled, QPalette::Window));
        widget.setPalette(palette);
    } else if (name == QLatin1String("Image2")) {
        widget.setAttribute(Qt::WA_StyledBackground);
    } else if (name == QLatin1String("lblCopyright")) {
        setForeground(widget, QColor(0x5a, 0x6b, 0x85));
    } else if (name == QLatin1String("lblResultsCount")) {
        setForeground(widget, QColor(0x1f, 0x35, 0x56));
    }
}

// The scroll area and its viewport are separate widgets with separate palettes, so both get the
// same colours. Both use the viewport's background and foreground roles, and text is black in the
// disabled state too.
void polishList(QAbstractScrollArea& list) {
    QWidget& viewport = *list.viewport();
    // The cast gives both entries one type, without which the braced list does not compile.
    for (QWidget* part : {static_cast<QWidget*>(&list), &viewport}) {
        QPalette palette = part->palette();
        for (const QPalette::ColorGroup group : AllGroups) {
            for (const QPalette::ColorRole role :
                 {QPalette::Base, QPalette::Button, viewport.backgroundRole(), QPalette::Window}) {
                palette.setColor(group, role, Qt::white);
            }
            for (const QPalette::ColorRole role : {QPalette::ButtonText, viewport.foregroundRole(),
                                                   QPalette::WindowText, QPalette::Text}) {
                palette.setColor(group, role, Qt::black);
            }
            palette.setColor(group, QPalette::Highlight, ChosenColour);
            palette.setColor(group, QPalette::HighlightedText, Qt::white);
            palette.setColor(group, QPalette::AlternateBase, QColor(0xf3, 0xf6, 0xfb));
        }
        part->setPalette(palette);
    }
    // The list paints its background and border itself, in one piece with its rows.
    list.setAttribute(Qt::WA_StyledBackground);
    // A viewport that filled itself from its palette would cover what the list paints beneath its
    // rows.
    viewport.setAutoFillBackground(false);
    viewport.setAttribute(Qt::WA_StyledBackground);
}

// The first matching kind wins and the rest are skipped; a widget of no listed kind is left alone.
// A scroll area that isList does not accept goes on to the other tests.
void polishControl(QWidget& widget) {
    if (auto* list = qobject_cast<QAbstractScrollArea*>(&widget); list != nullptr && isList(list)) {
        polishList(*list);
    } else if (qobject_cast<QGroupBox*>(&widget) != nullptr) {
        setBackground(widget, Qt::white);
    } else if (isVerticalScrollBar(&widget)) {
        setBackground(widget, ScrollTrackColour);
        // Has Qt repaint the bar as the mouse enters or leaves, which the handle's hover colour
        // depends on.
        widget.setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QProgressBar*>(&widget) != nullptr) {
        setBackground(widget, ProgressColour);
    } else if (isMenu(&widget)) {
        setBackground(widget, Qt::white);
    } else if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
        // Only the background changes when an edit box is disabled; its text stays black in every
        // state.
        setBackground(widget, Qt::white, DisabledEditColour);
        setForeground(widget, Qt::black);
        setHighlight(widget, ChosenColour);
    } else if (qobject_cast<QPushButton*>(&widget) != nullptr) {
        setBackground(widget, buttonBrush(ButtonFaceColour), DisabledButtonColour);
        // Two calls because the disabled text has its own colour; together they cover all three
        // states.
        setForeground(widget, ButtonTextColour, {QPalette::Active, QPalette::Inactive});
        setForeground(widget, DisabledTextColour, {QPalette::Disabled});
        widget.setAttribute(Qt::WA_Hover);
    } else if (isChoice(&widget)) {
        // Lets the parent's background show through. Only the disabled text colour is set, so the
        // other states keep the one they had.
        setBackground(widget, Qt::transparent);
        setForeground(widget, DisabledTextColour, {QPalette::Disabled});
        widget.setAttribute(Qt::WA_Hover);
    }
}

void polishPanel(QWidget& widget) {
    const QString look = lookOf(widget);
    // A widget without a look is not a skinned panel, and its palette must stay as it is.
    if (look.isEmpty()) {
        return;
    }
    if (look == QLatin1String("plain")) {
        setBackground(widget, Qt::transparent);
        return;
    }
    // Any look other than plain and framed ends up here with the raised panel's background.
    setBackground(widget, look == QLatin1String("framed") ? QBrush(FramedPanelColour)
                                                          : raisedPanelBox().background);
    // Makes Qt ask the style to paint the background, which a plain panel, having returned above,
    // does not need.
    widget.setAttribute(Qt::WA_StyledBackground);
}

} // namespace

} // namespace skin

void SkinStyle::polish(QWidget* widget) {
    // Fusion's polish comes first so that the skin's settings are laid over it and not the
    // reverse.
    QProxyStyle::polish(widget);
    if (widget == nullptr) {
        return;
    }
    skin::polishPanel(*widget);
    skin::polishControl(*widget);
    if (skin::isCaptionButton(widget)) {
        skin::setBackground(*widget, Qt::transparent);
        widget->setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QLabel*>(widget) != nullptr && skin::isInRaisedPanel(*widget)) {
        // A label in a raised panel must not paint a block of its own over the panel's background.
        skin::setBackground(*widget, Qt::transparent);
    }
    // Last, so that a widget's name outranks its kind: a caption label that was also made
    // transparent would still get its named colours.
    skin::polishNamed(*widget);
}

} // namespace glossary
