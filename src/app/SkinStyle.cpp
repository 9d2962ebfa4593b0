#include "app/SkinStyle.h"

#include "app/SkinBox.h"
#include "app/SkinLook.h"
#include "app/SkinParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVariant>
#include <climits>
#include <optional>

namespace glossary {

using namespace skin;

namespace {

SkinBox framedPanelBox() {
    return SkinBox::framed(FramedPanelColour, PanelBorderColour, 3);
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
                        const QWidget& button, const QStyle& base, SkinPictures& pictures) {
    const SkinBox box = captionButtonBox(option, button);
    paintBox(painter, option.rect, box);
    const QRect inside = box.inside(option.rect);
    if (const QString picture = captionButtonPicture(button); !picture.isEmpty()) {
        pictures.picture(picture).paint(&painter, inside, Qt::AlignCenter);
    }
    // The system button's icon, the window's.
    QStyleOptionToolButton label(option);
    label.rect = inside;
    label.palette.setBrush(QPalette::Button, Qt::transparent);
    label.palette.setBrush(QPalette::Window, Qt::transparent);
    base.drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, &button);
}

void paintList(QPainter& painter, const QStyleOption& option, const QWidget& list,
               const QStyle& style) {
    painter.fillRect(option.rect, Qt::white);
    QRect border = option.rect;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(&list);
    if (area != nullptr &&
        style.styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, &list) != 0) {
        const QScrollBar* vertical = area->verticalScrollBar();
        const QScrollBar* horizontal = area->horizontalScrollBar();
        const QRect inside = border.adjusted(0, 0, vertical->isVisible() ? -vertical->width() : 0,
                                             horizontal->isVisible() ? -horizontal->height() : 0);
        border = QStyle::visualRect(option.direction, border, inside);
    }
    paintBoxBorder(painter, border, SkinBox::framed(Qt::NoBrush, ListBorderColour));
}

SkinBox groupBox() {
    return SkinBox::framed(Qt::white, GroupBorderColour, 2);
}

// Where a group box's title text goes: its top left corner just inside the box's, as wide as
// the text with a space after it.
QRect groupTitleText(const QStyleOptionGroupBox& option) {
    const QFontMetrics& metrics = option.fontMetrics;
    const int textWidth = metrics.horizontalAdvance(option.text);
    const QSize title = QSize(textWidth, metrics.height()).grownBy(TitlePadding);
    QRect rect =
        QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignTop, title, option.rect);
    rect.translate(option.direction == Qt::LeftToRight ? TitleOffset.x() : -TitleOffset.x(),
                   TitleOffset.y());
    const int spacedWidth = metrics.size(Qt::TextShowMnemonic, option.text + u' ').width();
    return QRect(rect.marginsRemoved(TitlePadding).topLeft(),
                 QSize(std::max(textWidth, spacedWidth), metrics.height()));
}

QBrush groupTitleBrush() {
    return verticalGradient({{0, QColor(0x7e, 0xa4, 0xda)}, {1, QColor(0x4a, 0x78, 0xbd)}});
}

// Edit boxes: white within a blue-grey border that turns blue with the focus.
SkinBox editBox(const QStyleOption& option) {
    const bool enabled = (option.state & QStyle::State_Enabled) != 0;
    const bool focused = (option.state & QStyle::State_HasFocus) != 0;
    return SkinBox::framed(enabled ? QColor(Qt::white) : DisabledEditColour,
                           focused ? ChosenColour : EditBorderColour, 2);
}

QRect editContents(const QRect& rect) {
    return rect.adjusted(1 + EditPadding, 1, -1 - EditPadding, -1);
}

// A box's focus drawn as a dotted line along its inner edge.
void paintDottedFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    const bool wasAntialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DotLine, Qt::FlatCap));
    const qreal left = rect.x();
    const qreal top = rect.y();
    const qreal right = rect.x() + rect.width() - 1;
    const qreal bottom = rect.y() + rect.height() - 1;
    painter.drawLine(QLineF(left, bottom, right, bottom));
    painter.drawLine(QLineF(right, top, right, bottom));
    painter.drawLine(QLineF(left, top, left, bottom));
    painter.drawLine(QLineF(left, top, right, top));
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

} // namespace

QBrush skin::captionBrush() {
    return verticalGradient({{0, QColor(0x5b, 0x8b, 0xd0)},
                             {0.5, QColor(0x3b, 0x6c, 0xb5)},
                             {1, QColor(0x2b, 0x55, 0x98)}});
}

// Lit from the top left: a thin light edge there, a heavier dark one at the bottom right.
SkinBox skin::raisedPanelBox() {
    SkinBox box;
    box.background =
        verticalGradient({{0, QColor(0xff, 0xff, 0xff)}, {1, QColor(0xe3, 0xea, 0xf5)}});
    box.widths = {1, 2, 2, 1};
    box.colours = {RaisedBorderColour, FrameColour, FrameColour, RaisedBorderColour};
    box.radius = 4;
    return box;
}

SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (isList(widget)) {
        if (element == PE_Widget) {
            paintList(*painter, *option, *widget, *this);
            return;
        }
        if (element == PE_Frame) {
            // Drawn with the background.
            return;
        }
    }
    if (element == PE_Widget && widget != nullptr) {
        if (const std::optional<SkinBox> box = backgroundBox(*widget)) {
            paintBox(*painter, option->rect, *box);
            return;
        }
        if (isPicture(widget)) {
            if ((option->state & State_HasFocus) != 0) {
                paintDottedFrame(*painter, option->rect, ChosenColour);
            }
            return;
        }
    }
    if (skin::paintMenuPrimitive(element, option, *painter, widget)) {
        return;
    }
    if (element == PE_PanelLineEdit && qobject_cast<const QLineEdit*>(widget) != nullptr) {
        paintBox(*painter, option->rect, editBox(*option));
        return;
    }
    if (skin::paintChoicePrimitive(element, option, *painter, widget, m_pictures)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    // The caption keeps a little room before the bar's left edge. Room taken as the label's
    // frame also indents its text by half an x, as a framed label's is.
    if ((element == SE_ShapedFrameContents || element == SE_FrameContents) &&
        isCaptionText(widget)) {
        return option->rect.adjusted(2, 0, 0, 0);
    }
    if ((element == SE_ShapedFrameContents || element == SE_FrameContents) && isList(widget)) {
        return option->rect.adjusted(1, 1, -1, -1);
    }
    if (const std::optional<QRect> rect = skin::progressBarRect(element, option, widget)) {
        return *rect;
    }
    if (element == SE_LineEditContents && qobject_cast<const QLineEdit*>(widget) != nullptr) {
        return editContents(option->rect);
    }
    if (const std::optional<QRect> rect = skin::pushButtonRect(element, option, widget)) {
        return *rect;
    }
    if (isChoice(widget)) {
        if (const std::optional<QRect> rect = choiceRect(element, *option, widget)) {
            return *rect;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_PushButton && qobject_cast<const QPushButton*>(widget) != nullptr) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            drawButton(*button, *painter, widget);
            return;
        }
    }
    if (element == CE_ProgressBar && qobject_cast<const QProgressBar*>(widget) != nullptr) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
            drawProgressBar(*bar, *painter, widget);
            return;
        }
    }
    if (isMenu(widget)) {
        if (element == CE_MenuEmptyArea) {
            return;
        }
        if (element == CE_MenuItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                drawMenuItem(*item, *painter, widget);
                return;
            }
        }
    }
    if ((element == CE_CheckBox || element == CE_RadioButton) && isChoice(widget)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            drawChoice(*button, element == CE_RadioButton, *painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (const std::optional<int> value = skin::buttonMetric(metric, widget)) {
        return *value;
    }
    if (metric == PM_DefaultFrameWidth &&
        (qobject_cast<const QLineEdit*>(widget) != nullptr || isList(widget))) {
        return 1;
    }
    if ((metric == PM_ScrollView_ScrollBarSpacing || metric == PM_ScrollView_ScrollBarOverlap) &&
        isList(widget)) {
        return 0;
    }
    if (const std::optional<int> value = skin::menuMetric(metric, widget)) {
        return *value;
    }
    if (const std::optional<int> value = skin::scrollBarMetric(metric, widget)) {
        return *value;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    switch (type) {
    case CT_LineEdit:
        if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
            return contents + QSize(2 + 2 * EditPadding, 2);
        }
        break;
    case CT_ItemViewItem:
        if (qobject_cast<const QTreeView*>(widget) != nullptr) {
            return QProxyStyle::sizeFromContents(type, option, contents, widget) + RowPadding;
        }
        break;
    case CT_ProgressBar:
        if (const std::optional<QSize> size =
                skin::progressBarSize(type, option, contents, widget, *baseStyle())) {
            return *size;
        }
        break;
    case CT_MenuItem:
        if (isMenu(widget)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                return menuItemSize(*item, contents, widget);
            }
        }
        break;
    case CT_GroupBox:
        if (qobject_cast<const QGroupBox*>(widget) != nullptr) {
            return contents + QSize(2, 2);
        }
        break;
    case CT_ScrollBar:
        if (const std::optional<QSize> size = skin::scrollBarSize(type, contents, widget)) {
            return *size;
        }
        break;
    case CT_PushButton:
    case CT_CheckBox:
    case CT_RadioButton:
        if (const std::optional<QSize> size = skin::buttonSize(type, contents, widget)) {
            return *size;
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control == CC_ToolButton && isCaptionButton(widget)) {
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            paintCaptionButton(*tool, *painter, *widget, *baseStyle(), m_pictures);
            return;
        }
    }
    if (control == CC_GroupBox && qobject_cast<const QGroupBox*>(widget) != nullptr) {
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            drawGroupBox(*group, *painter, widget);
            return;
        }
    }
    if (control == CC_ScrollBar && isVerticalScrollBar(widget)) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            drawScrollBar(*bar, *painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// The box, its border around the title, the title's bar and its text.
void SkinStyle::drawGroupBox(const QStyleOptionGroupBox& option, QPainter& painter,
                             const QWidget* widget) const {
    const SkinBox box = groupBox();
    paintBoxBackground(painter, option.rect, box);
    if (option.text.isEmpty()) {
        paintBoxBorder(painter, option.rect, box);
        return;
    }
    const QRect text = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
    const QRect title = text.marginsAdded(TitlePadding);
    painter.save();
    painter.setClipRegion(QRegion(option.rect) - title);
    paintBoxBorder(painter, option.rect, box);
    painter.restore();
    painter.fillRect(title, groupTitleBrush());
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (styleHint(SH_UnderlineShortcut, &option, widget) == 0) {
        alignment |= Qt::TextHideMnemonic;
    }
    QPalette palette = option.palette;
    palette.setBrush(QPalette::WindowText, Qt::white);
    drawItemText(&painter, text, alignment, palette, (option.state & State_Enabled) != 0,
                 option.text, QPalette::WindowText);
    drawFocusFrame(option, text, painter, widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    if (control == CC_GroupBox && qobject_cast<const QGroupBox*>(widget) != nullptr) {
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            switch (part) {
            case SC_GroupBoxFrame:
                return option->rect;
            case SC_GroupBoxContents:
                return option->rect.adjusted(1, 1, -1, -1);
            default:
                return groupTitleText(*group);
            }
        }
    }
    if (control == CC_ScrollBar && isVerticalScrollBar(widget)) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            return skin::scrollBarPart(*bar, part);
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace glossary
