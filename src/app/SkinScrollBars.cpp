/*
 * Lays out and paints vertical scroll bars: a framed track, an arrow button at each end and a
 * handle sized by the page step. scrollBarPart is the one source of the geometry. drawScrollBar
 * reaches it through subControlRect, so a change to the layout there moves the painted parts as
 * well. Painting goes from back to front: track, buttons, handle.
 */
#include "app/SkinLook.h"
#include "app/SkinParts.h"
#include "app/SkinStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOption>
#include <climits>

namespace glossary {

namespace skin {

namespace {

QBrush horizontalGradient(const QColor& left, const QColor& right) {
    QLinearGradient gradient(0, 0, 1, 0);
    // Coordinates from 0 to 1 refer to the shape being filled, so one brush fits a rectangle of
    // any size.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops({{0, left}, {1, right}});
    return gradient;
}

SkinBox scrollTrackBox() {
    return SkinBox::framed(ScrollTrackColour, GroupBorderColour);
}

// The track gives up the same room at the top and the bottom, where the arrow buttons go.
QRect scrollTrack(const QRect& rect) {
    return rect.adjusted(0, ScrollButtonRoom, 0, -ScrollButtonRoom);
}

SkinBox scrollButtonBox() {
    return SkinBox::framed(horizontalGradient(QColor(0xe9, 0xef, 0xf8), QColor(0xc9, 0xd7, 0xee)),
                           ListBorderColour);
}

// Reads the hover flag as the handle's own, so the caller must clear it when the mouse is over
// another part of the bar.
SkinBox scrollHandleBox(const QStyleOption& option) {
    const QBrush background =
        (option.state & QStyle::State_MouseOver) != 0
            ? QBrush(HoveredScrollHandleColour)
            : horizontalGradient(QColor(0xcf, 0xdc, 0xf0), QColor(0xa8, 0xbf, 0xe2));
    return SkinBox::framed(background, ScrollHandleBorderColour, 3);
}

// An arrow button, its picture centred at the picture's own size.
void paintScrollButton(QPainter& painter, const QStyleOption& option, const QRect& rect,
                       const QIcon& arrow) {
    const SkinBox box = scrollButtonBox();
    paintBox(painter, rect, box);
    const QRect place =
        QStyle::alignedRect(option.direction, Qt::AlignCenter, ArrowSize, box.inside(rect));
    arrow.paint(&painter, place, Qt::AlignCenter);
}

} // namespace

// The parts of a vertical scroll bar: arrow buttons at both ends, over the track's border,
// and the handle within the track's border.
QRect scrollBarPart(const QStyleOptionSlider& option, QStyle::SubControl part) {
    // One pixel in from the track on every side, which keeps the handle off the border.
    const QRect groove = scrollTrack(option.rect).adjusted(1, 1, -1, -1);
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return groove;
    case QStyle::SC_ScrollBarSubLine:
        return QStyle::alignedRect(option.direction, Qt::AlignTop,
                                   QSize(option.rect.width(), ScrollButtonHeight), option.rect);
    case QStyle::SC_ScrollBarAddLine:
        return QStyle::alignedRect(option.direction, Qt::AlignBottom,
                                   QSize(option.rect.width(), ScrollButtonHeight), option.rect);
    // These three depend on where the handle is, so they share the calculation below.
    case QStyle::SC_ScrollBarSlider:
    case QStyle::SC_ScrollBarSubPage:
    case QStyle::SC_ScrollBarAddPage:
        break;
    default:
        return {};
    }
    const int room = groove.height();
    // With equal limits there is nothing to scroll and the handle fills the groove.
    int length = room;
    if (option.maximum != option.minimum) {
        const uint range = option.maximum - option.minimum;
        // The handle takes the page's share of the whole content. With values 0 to 300, a page
        // step of 100 and 200 pixels of room it is 100 * 200 / 400 = 50 long, unless the minimum
        // is larger. The 64-bit product keeps large page steps from overflowing.
        length = static_cast<int>((qint64(option.pageStep) * room) / (range + option.pageStep));
        // A very large range also gets the minimum length, whatever its page step.
        if (length < ScrollHandleMinimum || range > INT_MAX / 2) {
            length = ScrollHandleMinimum;
        }
        // In a very short bar the minimum can exceed the groove; without this cap the travel below
        // would be negative.
        length = std::min(length, room);
    }
    // The handle's top travels room - length pixels, so at the maximum its bottom meets the
    // groove's end. In the example above, position 150 of 300 puts it 75 of 150 pixels down.
    const int start = groove.top() + QStyle::sliderPositionFromValue(
                                         option.minimum, option.maximum, option.sliderPosition,
                                         room - length, option.upsideDown);
    QRect handle(groove.left(), start, groove.width(), length);
    // The page areas stretch from the groove's ends to the handle. Corners are inclusive, so each
    // takes in the handle's nearest row of pixels.
    if (part == QStyle::SC_ScrollBarSubPage) {
        handle = QRect(groove.topLeft(), handle.topRight());
    } else if (part == QStyle::SC_ScrollBarAddPage) {
        handle = QRect(handle.bottomLeft(), groove.bottomRight());
    }
    return QStyle::visualRect(option.direction, groove, handle);
}

std::optional<int> scrollBarMetric(QStyle::PixelMetric metric, const QWidget* widget) {
    if (!isVerticalScrollBar(widget)) {
        return std::nullopt;
    }
    if (metric == QStyle::PM_ScrollBarExtent) {
        // The two extra pixels are the border at left and right, leaving ScrollTrackWidth for the
        // groove.
        return ScrollTrackWidth + 2;
    }
    if (metric == QStyle::PM_ScrollBarSliderMin) {
        return ScrollHandleMinimum;
    }
    return std::nullopt;
}

std::optional<QSize> scrollBarSize(QStyle::ContentsType type, const QSize& contents,
                                   const QWidget* widget) {
    if (type == QStyle::CT_ScrollBar && isVerticalScrollBar(widget)) {
        // Answering with the contents unchanged keeps Fusion from adjusting the size.
        return contents;
    }
    return std::nullopt;
}

} // namespace skin

void SkinStyle::drawScrollBar(const QStyleOptionSlider& option, QPainter& painter,
                              const QWidget* widget) const {
    // Painted first because the arrow buttons lie over its border.
    paintBox(painter, skin::scrollTrack(option.rect), skin::scrollTrackBox());
    for (const auto& [part, arrow] :
         {std::pair{SC_ScrollBarSubLine, QStringLiteral(":/skin/arrow-up.png")},
          std::pair{SC_ScrollBarAddLine, QStringLiteral(":/skin/arrow-down.png")}}) {
        // The option names the parts to be drawn; an arrow button left out of it is skipped.
        if ((option.subControls & part) != 0) {
            if (const QRect rect = subControlRect(CC_ScrollBar, &option, part, widget);
                rect.isValid()) {
                skin::paintScrollButton(painter, option, rect, m_pictures.picture(arrow));
            }
        }
    }
    if ((option.subControls & SC_ScrollBarSlider) == 0) {
        return;
    }
    // A copy, since the rectangle and state are narrowed to the handle while the caller's option
    // stays as it was.
    QStyleOptionSlider handle(option);
    handle.rect = subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, widget);
    if (!handle.rect.isValid()) {
        return;
    }
    // The state describes the bar as a whole. Without this, pointing at an arrow button would
    // light up the handle too.
    if ((option.activeSubControls & SC_ScrollBarSlider) == 0) {
        handle.state &= ~(State_Sunken | State_MouseOver);
    }
    paintBox(painter, handle.rect, skin::scrollHandleBox(handle));
    drawFocusFrame(handle, handle.rect.adjusted(2, 2, -3, -3), painter, widget);
}

} // namespace glossary
