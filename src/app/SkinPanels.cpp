/*
 * Paints and measures the window's background, its panels and caption buttons, the lists' frames,
 * the edit boxes and the group boxes. The primitive painter first sorts out lists, then window
 * parts known by object name or look, then edit boxes, and returns false for what it does not
 * paint. Measures come in pairs that must agree: what panelRect and groupBoxPart take off a
 * rectangle for the border, panelMetric and panelSize count in. Group boxes are put together in
 * SkinStyle::drawGroupBox, which builds the title's bar outwards from its text.
 */
#include "app/SkinLook.h"
#include "app/SkinParts.h"
#include "app/SkinPictures.h"
#include "app/SkinStyle.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTreeView>
#include <QVariant>

namespace glossary {

namespace skin {

namespace {

SkinBox framedPanelBox() {
    return SkinBox::framed(FramedPanelColour, PanelBorderColour, 3);
}

// The box a widget of the window paints as its background, if it is one of the skin's.
std::optional<SkinBox> backgroundBox(const QWidget& widget) {
    // The object name is asked first, so a named part of the window keeps its box whatever its
    // look says. A look other than the two below, such as "plain", gives no box.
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
    // Even the invisible box is framed, so the area inside it is reckoned the same way in all
    // states and the picture does not move under the pointer.
    SkinBox box = SkinBox::framed(Qt::transparent, Qt::transparent, 3);
    const bool hovered = (option.state & QStyle::State_MouseOver) != 0;
    const bool closing = button.objectName() == QLatin1String("skinCloseButton");
    if (hovered) {
        box = SkinBox::framed(closing ? CloseHoverColour : CaptionHoverColour,
                              closing ? CloseHoverBorderColour : CaptionHoverBorderColour, 3);
    }
    // Red stays red under a pressed close button.
    if ((option.state & QStyle::State_Sunken) != 0 && !(hovered && closing)) {
        // Replaces the background alone; a button that is also hovered keeps its hover border.
        box.background = CaptionPressedColour;
    }
    return box;
}

QString captionButtonPicture(const QWidget& button) {
    const QString name = button.objectName();
    if (name == QLatin1String("skinRollUpButton")) {
        // The picture shows what a click will do, so a rolled-up window offers to roll down.
        // Without the property the window counts as not rolled up.
        return button.property("rolledUp").toBool() ? QStringLiteral(":/skin/rolldown.png")
                                                    : QStringLiteral(":/skin/rollup.png");
    }
    if (name == QLatin1String("skinMinimiseButton")) {
        return QStringLiteral(":/skin/minimise.png");
    }
    if (name == QLatin1String("skinCloseButton")) {
        return QStringLiteral(":/skin/close.png");
    }
    // Empty for a button with another name, which then shows the icon of its option alone.
    return {};
}

void paintList(QPainter& painter, const QStyleOption& option, const QWidget& list,
               const QStyle& style) {
    // The whole rectangle turns white, the part beside or under the scroll bars too; the border
    // may then go round a smaller one.
    painter.fillRect(option.rect, Qt::white);
    QRect border = option.rect;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(&list);
    // When the style frames only the contents, the visible bars are left outside the border: a
    // list of 200 by 100 with a vertical bar 17 wide gets a border of 183 by 100. A hidden bar
    // takes nothing off.
    if (area != nullptr &&
        style.styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, &list) != 0) {
        const QScrollBar* vertical = area->verticalScrollBar();
        const QScrollBar* horizontal = area->horizontalScrollBar();
        const QRect inside = border.adjusted(0, 0, vertical->isVisible() ? -vertical->width() : 0,
                                             horizontal->isVisible() ? -horizontal->height() : 0);
        // The sums above assume the vertical bar at the right; mirroring moves the border over
        // when the bar is at the left.
        border = QStyle::visualRect(option.direction, border, inside);
    }
    // The box has no background of its own, as the white is already down.
    paintBoxBorder(painter, border, SkinBox::framed(Qt::NoBrush, ListBorderColour));
}

// Where a group box's title text goes: its top left corner just inside the box's, as wide as
// the text with a space after it.
QRect groupTitleText(const QStyleOptionGroupBox& option) {
    const QFontMetrics& metrics = option.fontMetrics;
    // Counts the text as written, with the ampersand of a mnemonic, while the measure further down
    // leaves that out; the wider of the two is used.
    const int textWidth = metrics.horizontalAdvance(option.text);
    const QSize title = QSize(textWidth, metrics.height()).grownBy(TitlePadding);
    QRect rect =
        QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignTop, title, option.rect);
    // Moves the title inwards from its corner, which is to the left when the title hangs at the
    // right.
    rect.translate(option.direction == Qt::LeftToRight ? TitleOffset.x() : -TitleOffset.x(),
                   TitleOffset.y());
    const int spacedWidth = metrics.size(Qt::TextShowMnemonic, option.text + u' ').width();
    // The padding comes off again to leave the text's place. With a title at the left, a text 50
    // wide and 14 high has a bar of 58 by 17 one pixel inside the box, and the text starts at 5, 2
    // from the box's corner.
    return QRect(rect.marginsRemoved(TitlePadding).topLeft(),
                 QSize(std::max(textWidth, spacedWidth), metrics.height()));
}

SkinBox groupBox() {
    return SkinBox::framed(Qt::white, GroupBorderColour, 2);
}

QBrush groupTitleBrush() {
    return verticalGradient({{0, QColor(0x7e, 0xa4, 0xda)}, {1, QColor(0x4a, 0x78, 0xbd)}});
}

// Edit boxes: white within a blue-grey border that turns blue with the focus.
SkinBox editBox(const QStyleOption& option) {
    // Focus and disabled are judged apart: one picks the border, the other the background.
    const bool enabled = (option.state & QStyle::State_Enabled) != 0;
    const bool focused = (option.state & QStyle::State_HasFocus) != 0;
    return SkinBox::framed(enabled ? QColor(Qt::white) : DisabledEditColour,
                           focused ? ChosenColour : EditBorderColour, 2);
}

// Border and padding take 3 pixels from each side and 1 from top and bottom; panelSize adds the
// same 6 and 2 for an edit box.
QRect editContents(const QRect& rect) {
    return rect.adjusted(1 + EditPadding, 1, -1 - EditPadding, -1);
}

// A box's focus drawn as a dotted line along its inner edge.
void paintDottedFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    const bool wasAntialiased = painter.testRenderHint(QPainter::Antialiasing);
    // Switched on before save(), so restore() brings it back switched on, and the last line has to
    // return the caller's own setting.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DotLine, Qt::FlatCap));
    const qreal left = rect.x();
    const qreal top = rect.y();
    // The last pixel inside the rectangle: 99 for a width of 100 starting at 0.
    const qreal right = rect.x() + rect.width() - 1;
    const qreal bottom = rect.y() + rect.height() - 1;
    // Four separate lines, so the dots begin afresh along each edge instead of running on round
    // the corners.
    painter.drawLine(QLineF(left, bottom, right, bottom));
    painter.drawLine(QLineF(right, top, right, bottom));
    painter.drawLine(QLineF(left, top, left, bottom));
    painter.drawLine(QLineF(left, top, right, top));
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

bool isLineEdit(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr;
}

// PE_Widget: the background of the window's own widgets and panels, and the picture's focus.
bool paintBackground(const QStyleOption& option, QPainter& painter, const QWidget& widget) {
    // A widget with a box of its own never gets as far as the picture's focus frame.
    if (const std::optional<SkinBox> box = backgroundBox(widget)) {
        paintBox(painter, option.rect, *box);
        return true;
    }
    if (!isPicture(&widget)) {
        return false;
    }
    if ((option.state & QStyle::State_HasFocus) != 0) {
        paintDottedFrame(painter, option.rect, ChosenColour);
    }
    // True even when nothing was drawn: a picture without the focus has no background, and false
    // would leave it to be painted elsewhere.
    return true;
}

} // namespace

QBrush captionBrush() {
    return verticalGradient({{0, QColor(0x5b, 0x8b, 0xd0)},
                             {0.5, QColor(0x3b, 0x6c, 0xb5)},
                             {1, QColor(0x2b, 0x55, 0x98)}});
}

// Lit from the top left: a thin light edge there, a heavier dark one at the bottom right.
SkinBox raisedPanelBox() {
    SkinBox box;
    box.background =
        verticalGradient({{0, QColor(0xff, 0xff, 0xff)}, {1, QColor(0xe3, 0xea, 0xf5)}});
    // In the order of SkinBox::Edge: top, right, bottom, left. The colours below follow the same
    // order, so the two dark edges are also the two wide ones.
    box.widths = {1, 2, 2, 1};
    box.colours = {RaisedBorderColour, FrameColour, FrameColour, RaisedBorderColour};
    box.radius = 4;
    return box;
}

bool paintPanelPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                         QPainter& painter, const QWidget* widget, const QStyle& style) {
    // Lists come before the general background, so their name or look plays no part. A null widget
    // is no list and passes on to the tests below.
    if (isList(widget)) {
        if (element == QStyle::PE_Widget) {
            paintList(painter, *option, *widget, style);
            return true;
        }
        if (element == QStyle::PE_Frame) {
            // Drawn with the background.
            return true;
        }
    }
    if (element == QStyle::PE_Widget && widget != nullptr) {
        return paintBackground(*option, painter, *widget);
    }
    if (element == QStyle::PE_PanelLineEdit && isLineEdit(widget)) {
        paintBox(painter, option->rect, editBox(*option));
        return true;
    }
    return false;
}

// Works from the back to the front: the box, then the button's picture, then the label of the base
// style, both within the box's border.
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
    // What the label fills with these two roles stays clear, so that it does not cover the box and
    // the picture beneath.
    label.palette.setBrush(QPalette::Button, Qt::transparent);
    label.palette.setBrush(QPalette::Window, Qt::transparent);
    base.drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, &button);
}

std::optional<QRect> panelRect(QStyle::SubElement element, const QStyleOption* option,
                               const QWidget* widget) {
    const bool frameContents =
        element == QStyle::SE_ShapedFrameContents || element == QStyle::SE_FrameContents;
    // The caption keeps a little room before the bar's left edge. Room taken as the label's
    // frame also indents its text by half an x, as a framed label's is.
    if (frameContents && isCaptionText(widget)) {
        return option->rect.adjusted(2, 0, 0, 0);
    }
    // Leaves free the pixel of border that paintList draws, which the list's contents would
    // otherwise cover.
    if (frameContents && isList(widget)) {
        return option->rect.adjusted(1, 1, -1, -1);
    }
    if (element == QStyle::SE_LineEditContents && isLineEdit(widget)) {
        return editContents(option->rect);
    }
    return std::nullopt;
}

QRect groupBoxPart(const QStyleOptionGroupBox& option, QStyle::SubControl part) {
    switch (part) {
    case QStyle::SC_GroupBoxFrame:
        return option.rect;
    // Covers everything inside the border, the title's bar included, so a layout has to keep the
    // title's height free itself.
    case QStyle::SC_GroupBoxContents:
        return option.rect.adjusted(1, 1, -1, -1);
    // The label, and also the check box of a checkable group box, get the place of the title's
    // text.
    default:
        return groupTitleText(option);
    }
}

std::optional<int> panelMetric(QStyle::PixelMetric metric, const QWidget* widget) {
    // The width of the border that is drawn, and the same pixel panelRect takes off.
    if (metric == QStyle::PM_DefaultFrameWidth && (isLineEdit(widget) || isList(widget))) {
        return 1;
    }
    // No gap and no overlap, so the bars stand right against the list's contents.
    if ((metric == QStyle::PM_ScrollView_ScrollBarSpacing ||
         metric == QStyle::PM_ScrollView_ScrollBarOverlap) &&
        isList(widget)) {
        return 0;
    }
    return std::nullopt;
}

std::optional<QSize> panelSize(QStyle::ContentsType type, const QStyleOption* option,
                               const QSize& contents, const QWidget* widget, const QStyle& base) {
    switch (type) {
    case QStyle::CT_LineEdit:
        if (isLineEdit(widget)) {
            return contents + QSize(2 + 2 * EditPadding, 2);
        }
        break;
    case QStyle::CT_ItemViewItem:
        if (qobject_cast<const QTreeView*>(widget) != nullptr) {
            // Adds to what the base style measures for the row: 4 in width and 2 in height.
            return base.sizeFromContents(type, option, contents, widget) + RowPadding;
        }
        break;
    case QStyle::CT_GroupBox:
        if (qobject_cast<const QGroupBox*>(widget) != nullptr) {
            return contents + QSize(2, 2);
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace skin

// The box, its border around the title, the title's bar and its text.
void SkinStyle::drawGroupBox(const QStyleOptionGroupBox& option, QPainter& painter,
                             const QWidget* widget) const {
    const SkinBox box = skin::groupBox();
    paintBoxBackground(painter, option.rect, box);
    // Without a title the border is drawn unbroken, and there is no text for a focus frame to go
    // round.
    if (option.text.isEmpty()) {
        paintBoxBorder(painter, option.rect, box);
        return;
    }
    const QRect text = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
    // Adds back the padding that groupTitleText took off, which gives the full bar.
    const QRect title = text.marginsAdded(skin::TitlePadding);
    painter.save();
    // Keeps the border out of the title's bar. The clip has to be undone before the next fill, or
    // the bar itself would be cut away entirely.
    painter.setClipRegion(QRegion(option.rect) - title);
    paintBoxBorder(painter, option.rect, box);
    painter.restore();
    painter.fillRect(title, skin::groupTitleBrush());
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    // When the hint is zero the mnemonic's ampersand is still left out, but no underline is drawn.
    if (styleHint(SH_UnderlineShortcut, &option, widget) == 0) {
        alignment |= Qt::TextHideMnemonic;
    }
    QPalette palette = option.palette;
    // Goes to all colour groups at once, the disabled one included, as the bar stays blue in any
    // state.
    palette.setBrush(QPalette::WindowText, Qt::white);
    drawItemText(&painter, text, alignment, palette, (option.state & State_Enabled) != 0,
                 option.text, QPalette::WindowText);
    // Round the text and within the bar, drawn last so that the bar does not cover it.
    drawFocusFrame(option, text, painter, widget);
}

} // namespace glossary
