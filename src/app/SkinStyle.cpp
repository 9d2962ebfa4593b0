#include "app/SkinStyle.h"

#include "app/SkinBox.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QVariant>
#include <optional>

namespace glossary {

namespace {

// The window and its client area.
const QColor WindowColour(0xe9, 0xed, 0xf3);
const QColor FrameColour(0x27, 0x4a, 0x7d);
// The panels.
const QColor FramedPanelColour(0xf4, 0xf6, 0xfa);
const QColor PanelBorderColour(0xa9, 0xb8, 0xcf);
const QColor RaisedBorderColour(0x3b, 0x6c, 0xb5);
// The caption bar's buttons under the pointer and pressed.
const QColor CaptionHoverColour(255, 255, 255, 60);
const QColor CaptionHoverBorderColour(255, 255, 255, 110);
const QColor CaptionPressedColour(0, 0, 0, 50);
const QColor CloseHoverColour(0xd9, 0x48, 0x3b);
const QColor CloseHoverBorderColour(0xa8, 0x26, 0x1b);

// A gradient from top to bottom across whatever it fills.
QBrush verticalGradient(const QGradientStops& stops) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops(stops);
    return gradient;
}

QBrush captionBrush() {
    return verticalGradient({{0, QColor(0x5b, 0x8b, 0xd0)},
                             {0.5, QColor(0x3b, 0x6c, 0xb5)},
                             {1, QColor(0x2b, 0x55, 0x98)}});
}

constexpr QPalette::ColorGroup AllGroups[] = {QPalette::Active, QPalette::Disabled,
                                              QPalette::Inactive};

// What the widget paints its background with, in every state, and what its children inherit.
void setBackground(QWidget& widget, const QBrush& brush) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : AllGroups) {
        palette.setBrush(group, QPalette::Base, brush);
        palette.setBrush(group, QPalette::Button, brush);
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

QString lookOf(const QWidget& widget) {
    return qobject_cast<const QFrame*>(&widget) != nullptr
               ? widget.property("look").toString()
               : QString();
}

bool isInRaisedPanel(const QWidget& widget) {
    for (const QWidget* above = widget.parentWidget(); above != nullptr;
         above = above->parentWidget()) {
        if (lookOf(*above) == QLatin1String("raised")) {
            return true;
        }
    }
    return false;
}

bool isCaptionButton(const QWidget* widget) {
    return qobject_cast<const QToolButton*>(widget) != nullptr &&
           widget->parentWidget() != nullptr &&
           widget->parentWidget()->objectName() == QLatin1String("skinCaption");
}

SkinBox framedPanelBox() {
    return SkinBox::framed(FramedPanelColour, PanelBorderColour, 3);
}

// Lit from the top left: a thin light edge there, a heavier dark one at the bottom right.
SkinBox raisedPanelBox() {
    SkinBox box;
    box.background = verticalGradient({{0, QColor(0xff, 0xff, 0xff)}, {1, QColor(0xe3, 0xea, 0xf5)}});
    box.widths = {1, 2, 2, 1};
    box.colours = {RaisedBorderColour, FrameColour, FrameColour, RaisedBorderColour};
    box.radius = 4;
    return box;
}

// The box a widget of the window paints as its background, if it is one of the skin's.
std::optional<SkinBox> backgroundBox(const QWidget& widget) {
    const QString name = widget.objectName();
    if (name == QLatin1String("fMain")) {
        return SkinBox::framed(WindowColour, FrameColour);
    }
    if (name == QLatin1String("clientArea")) {
        return SkinBox::filled(WindowColour);
    }
    if (name == QLatin1String("skinCaption")) {
        return SkinBox::filled(captionBrush());
    }
    const QString look = lookOf(widget);
    if (look == QLatin1String("framed")) {
        return framedPanelBox();
    }
    if (look == QLatin1String("raised")) {
        return raisedPanelBox();
    }
    return std::nullopt;
}

// A caption button shows only its picture until the pointer comes over it.
SkinBox captionButtonBox(const QStyleOption& option, const QWidget& button) {
    SkinBox box = SkinBox::framed(Qt::transparent, Qt::transparent, 3);
    const bool hovered = (option.state & QStyle::State_MouseOver) != 0;
    const bool closing = button.objectName() == QLatin1String("skinCloseButton");
    if (hovered) {
        box = SkinBox::framed(closing ? CloseHoverColour : CaptionHoverColour,
                              closing ? CloseHoverBorderColour : CaptionHoverBorderColour, 3);
    }
    // Red stays red under a pressed close button.
    if ((option.state & QStyle::State_Sunken) != 0 && !(hovered && closing)) {
        box.background = CaptionPressedColour;
    }
    return box;
}

QString captionButtonPicture(const QWidget& button) {
    const QString name = button.objectName();
    if (name == QLatin1String("skinRollUpButton")) {
        return button.property("rolledUp").toBool() ? QStringLiteral(":/skin/rolldown.png")
                                                    : QStringLiteral(":/skin/rollup.png");
    }
    if (name == QLatin1String("skinMinimiseButton")) {
        return QStringLiteral(":/skin/minimise.png");
    }
    if (name == QLatin1String("skinCloseButton")) {
        return QStringLiteral(":/skin/close.png");
    }
    return {};
}

void paintCaptionButton(const QStyleOptionToolButton& option, QPainter& painter,
                        const QWidget& button, const QStyle& base) {
    const SkinBox box = captionButtonBox(option, button);
    paintBox(painter, option.rect, box);
    const QRect inside = box.inside(option.rect);
    if (const QString picture = captionButtonPicture(button); !picture.isEmpty()) {
        QIcon(picture).paint(&painter, inside, Qt::AlignCenter);
    }
    // The system button's icon, the window's.
    QStyleOptionToolButton label(option);
    label.rect = inside;
    label.palette.setBrush(QPalette::Button, Qt::transparent);
    label.palette.setBrush(QPalette::Window, Qt::transparent);
    base.drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, &button);
}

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
        larger.setPixelSize(15);
        widget.setFont(larger);
    } else if (name == QLatin1String("lblAboutAppID")) {
        setForeground(widget, QColor(0x44, 0x57, 0x75));
    } else if (name == QLatin1String("lblCopyright")) {
        setForeground(widget, QColor(0x5a, 0x6b, 0x85));
    } else if (name == QLatin1String("lblResultsCount")) {
        setForeground(widget, QColor(0x1f, 0x35, 0x56));
    }
}

void polishPanel(QWidget& widget) {
    const QString look = lookOf(widget);
    if (look.isEmpty()) {
        return;
    }
    if (look == QLatin1String("plain")) {
        setBackground(widget, Qt::transparent);
        return;
    }
    setBackground(widget, look == QLatin1String("framed") ? QBrush(FramedPanelColour)
                                                          : raisedPanelBox().background);
    widget.setAttribute(Qt::WA_StyledBackground);
}

// The caption keeps a little room before the bar's left edge. Room taken as the label's frame
// also indents its text by half an x, as a framed label's is.
bool isCaptionText(const QWidget* widget) {
    return widget != nullptr && widget->objectName() == QLatin1String("skinCaptionText");
}

} // namespace

SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SkinStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (widget == nullptr) {
        return;
    }
    polishPanel(*widget);
    if (isCaptionButton(widget)) {
        setBackground(*widget, Qt::transparent);
        widget->setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QLabel*>(widget) != nullptr && isInRaisedPanel(*widget)) {
        setBackground(*widget, Qt::transparent);
    }
    polishNamed(*widget);
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element == PE_Widget && widget != nullptr) {
        if (const std::optional<SkinBox> box = backgroundBox(*widget)) {
            paintBox(*painter, option->rect, *box);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    if ((element == SE_ShapedFrameContents || element == SE_FrameContents) &&
        isCaptionText(widget)) {
        return option->rect.adjusted(2, 0, 0, 0);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control == CC_ToolButton && isCaptionButton(widget)) {
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            paintCaptionButton(*tool, *painter, *widget, *baseStyle());
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace glossary
