/*
 * Draws menus and measures their items. The panel paints the white ground and border once, and an
 * item then paints a background of its own only when chosen. drawMenuItem prepares a copy of the
 * option with the padded rectangle and the colours, and uses it for the check mark, the text and
 * the submenu arrow in turn. menuItemSize must ask for at least the room that these parts take up.
 */
#include "app/SkinLook.h"
#include "app/SkinParts.h"
#include "app/SkinStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace glossary {

namespace skin {

namespace {

SkinBox menuBox() {
    return SkinBox::framed(Qt::white, ChosenColour);
}

// A separator: a dark line over a light one, across the middle of its row.
void paintMenuSeparator(QPainter& painter, const QRect& rect) {
    // White darkened by 150 comes to grey 170, as 255 * 100 / 150.
    const QColor dark = QColor(Qt::white).darker(150);
    const QColor light = QColor(Qt::white).lighter(115);
    // The two lines fall in the middle of the row: at y 10 and height 8 they are at 13 and 14.
    const int y = rect.y() - 1 + rect.height() / 2;
    painter.setPen(dark);
    // In a row 100 wide starting at 0 the line runs from 2 to 96. The pen is left changed
    // afterwards, so later drawing has to set its own.
    painter.drawLine(rect.x() + 2, y, rect.x() + rect.width() - 4, y);
    painter.setPen(light);
    painter.drawLine(rect.x() + 2, y + 1, rect.x() + rect.width() - 4, y + 1);
}

// The colours an item's text, check mark and arrow are drawn in: white on blue when chosen.
void colourMenuItem(QPalette& palette, bool chosen, bool enabled) {
    QColor text = palette.color(QPalette::ButtonText);
    if (chosen) {
        text = Qt::white;
    }
    // Comes after the test for chosen, so a disabled item stays grey even on blue.
    if (!enabled) {
        text = DisabledMenuTextColour;
    }
    // One colour for the several text roles, so that text, mark and arrow match whichever role
    // they are drawn with.
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::HighlightedText, text);
    const QColor background = chosen ? ChosenColour : QColor(Qt::white);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Light, background.lighter(115));
    palette.setColor(QPalette::Midlight, background.lighter(107));
    palette.setColor(QPalette::Dark, background.darker(150));
    palette.setColor(QPalette::Shadow, background.darker(300));
    if (chosen) {
        // The row is already filled with blue by drawMenuItem; empty brushes let that show through
        // where a part would fill its background.
        palette.setBrush(QPalette::Highlight, Qt::NoBrush);
        palette.setBrush(QPalette::Button, Qt::NoBrush);
    } else {
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::Highlight, background);
    }
}

} // namespace

bool paintMenuPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                        QPainter& painter, const QWidget* widget) {
    if (!isMenu(widget)) {
        return false;
    }
    // The panel has to paint the border too, because the frame element below is reported as done
    // without any drawing.
    if (element == QStyle::PE_PanelMenu) {
        paintBox(painter, option->rect, menuBox());
        return true;
    }
    // The frame is drawn with the background.
    return element == QStyle::PE_FrameMenu;
}

std::optional<int> menuMetric(QStyle::PixelMetric metric, const QWidget* widget) {
    if (!isMenu(widget)) {
        return std::nullopt;
    }
    switch (metric) {
    // The border's pixel and the padding of 2 together put the items 3 pixels inside the menu's
    // edge.
    case QStyle::PM_MenuPanelWidth:
        return 1;
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
        return MenuPadding;
    default:
        return std::nullopt;
    }
}

} // namespace skin

// An item: its text, shortcut and submenu arrow within the item's padding, and a check mark
// where the menu has checkable items; the chosen item on blue.
void SkinStyle::drawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter,
                             const QWidget* widget) const {
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        skin::paintMenuSeparator(painter, option.rect);
        return;
    }
    const bool chosen = (option.state & State_Selected) != 0;
    QStyleOptionMenuItem item(option);
    // Takes off 12 at the left, 18 at the right and 3 above and below: a row of 200 by 22 leaves
    // 170 by 16. menuItemSize adds the same amounts.
    item.rect = option.rect.marginsRemoved(skin::MenuItemPadding);
    // Fills the full row, so the blue also lies under the padding, where the mark and the arrow
    // go.
    if (chosen) {
        painter.fillRect(option.rect, skin::ChosenColour);
    }
    skin::colourMenuItem(item.palette, chosen, (option.state & State_Enabled) != 0);
    // Kept to be put back at the end; a return added in between would leave the item's font on the
    // painter.
    const QFont font = painter.font();
    painter.setFont(item.font);
    int textOffset = option.maxIconWidth;
    if (option.menuHasCheckableItems) {
        // Placed in the full row, not the padded one, so the mark sits at its very edge. With a
        // mark 13 wide and no icons the text starts at 12 + 13 = 25.
        const QRect mark = QStyle::alignedRect(
            option.direction, Qt::AlignLeft | Qt::AlignVCenter,
            QSize(baseStyle()->pixelMetric(PM_IndicatorWidth, nullptr, widget),
                  baseStyle()->pixelMetric(PM_IndicatorHeight, nullptr, widget)),
            option.rect);
        if (option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked) {
            QStyleOptionMenuItem check(item);
            check.state |= State_On;
            check.rect = mark;
            drawPrimitive(PE_IndicatorMenuCheckMark, &check, &painter, widget);
        }
        // Done for unchecked items too, so the texts of a menu with marks line up.
        textOffset = std::max(option.maxIconWidth, mark.width());
    }
    drawMenuText(item, textOffset, painter, widget);
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOptionMenuItem arrow(item);
        // Also placed in the full row: its 13 pixels fit into the 18 of padding at that end and
        // stay clear of the text.
        arrow.rect = QStyle::alignedRect(option.direction, Qt::AlignRight | Qt::AlignVCenter,
                                         QSize(13, 13), option.rect);
        drawPrimitive(option.direction == Qt::RightToLeft ? PE_IndicatorArrowLeft
                                                          : PE_IndicatorArrowRight,
                      &arrow, &painter, widget);
    }
    painter.setFont(font);
}

void SkinStyle::drawMenuText(const QStyleOptionMenuItem& item, int offset, QPainter& painter,
                             const QWidget* widget) const {
    QRect textRect = item.rect;
    // Moves the left edge and keeps the right one; the next line then gives up the shortcut's
    // column. With a padded row from 12 to 181, an offset of 13 and 40 reserved, the text has 25
    // to 141 and the shortcut the rest up to 181. Both are reckoned left to right and mirrored
    // afterwards.
    textRect.setLeft(textRect.left() + offset);
    textRect.setWidth(textRect.width() - item.reservedShortcutWidth);
    const QRect visualText = QStyle::visualRect(item.direction, item.rect, textRect);
    painter.setPen(item.palette.color(QPalette::ButtonText));
    QStringView text(item.text);
    if (!text.isEmpty()) {
        // A text too long for its place runs on past it instead of being cut off.
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip |
                    Qt::TextSingleLine;
        if (styleHint(SH_UnderlineShortcut, &item, widget) == 0) {
            flags |= Qt::TextHideMnemonic;
        }
        // The first tab parts the caption from the shortcut: "Open" and a tab and "Ctrl+O" draw
        // "Ctrl+O" in the far column and leave "Open" for the line below.
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0) {
            const QRect shortcut = QStyle::visualRect(
                item.direction, item.rect,
                QRect(textRect.topRight(), QPoint(item.rect.right(), textRect.bottom())));
            painter.drawText(shortcut, flags, text.mid(tab + 1).toString());
            text = text.left(tab);
        }
        painter.drawText(visualText, flags, text.toString());
    }
}

QSize SkinStyle::menuItemSize(const QStyleOptionMenuItem& item, const QSize& contents,
                              const QWidget* widget) const {
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        // The qualified call goes straight to the base class, past an override in this style.
        return QProxyStyle::sizeFromContents(CT_MenuItem, &item, contents, widget);
    }
    QSize size = contents;
    // Keeps the caption and the shortcut apart.
    if (item.text.contains(u'\t')) {
        size.rwidth() += 12;
    }
    // An icon is looked at before a mark, and the wider of the item's own and the menu's widest
    // decides. In a menu with marks 13 wide and no icons, contents of 80 by 16 with a shortcut
    // come to 80 + 12 + 13 + 4 = 109, and to 139 by 22 with the padding.
    if (!item.icon.isNull()) {
        const int small = pixelMetric(PM_SmallIconSize, nullptr, nullptr);
        size.rwidth() +=
            std::max(item.maxIconWidth, item.icon.actualSize(QSize(small, small)).width()) + 4;
    } else if (item.menuHasCheckableItems) {
        size.rwidth() += std::max(item.maxIconWidth,
                                  baseStyle()->pixelMetric(PM_IndicatorWidth, nullptr, widget)) +
                         4;
    } else {
        size.rwidth() += item.maxIconWidth;
    }
    return size.grownBy(skin::MenuItemPadding);
}

} // namespace glossary
