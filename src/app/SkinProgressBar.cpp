/*
 * Measures and paints the progress bar as a framed box, a filled chunk and an optional text.
 * drawProgressBar asks subElementRect for the inner area and the text's place, which leads back to
 * progressBarRect here. The size and the inner area both allow for a border one pixel wide on each
 * side, so the two must change together.
 */
#include "app/SkinLook.h"
#include "app/SkinParts.h"
#include "app/SkinStyle.h"

#include <QPainter>
#include <QProgressBar>
#include <QStyleOption>

namespace glossary {

namespace skin {

namespace {

SkinBox progressBox() {
    return SkinBox::framed(ProgressColour, ProgressBorderColour, 2);
}

// The done part of a progress bar, from its start.
QRect progressChunk(const QStyleOptionProgressBar& option, const QRect& rect) {
    // The sums below are done for a horizontal bar; a vertical one has its sides swapped here and
    // is turned back at the end.
    const bool vertical = (option.state & QStyle::State_Horizontal) == 0;
    QRect along = vertical ? QRect(rect.y(), rect.x(), rect.height(), rect.width()) : rect;
    // A vertical bar counts as reversed because it fills from the bottom up; an inverted
    // appearance flips either direction.
    bool reverse = (!vertical && option.direction == Qt::RightToLeft) || vertical;
    if (option.invertedAppearance) {
        reverse = !reverse;
    }
    // Widened to 64 bits so that the difference between extreme limits cannot overflow an int.
    const qint64 minimum = option.minimum;
    const qint64 maximum = option.maximum;
    const double ratio =
        minimum == maximum ? 0.5
                           : double(qint64(option.progress) - minimum) / double(maximum - minimum);
    const int width = static_cast<int>(along.width() * ratio);
    // Progress at or below the minimum gives an empty rectangle, which the caller takes as nothing
    // to fill.
    if (width <= 0) {
        return {};
    }
    const int x = reverse ? along.left() + along.width() - width : along.x();
    const QRect chunk(x, along.y(), width, along.height());
    if (!vertical) {
        return chunk;
    }
    // Turns the chunk back upright. For a 10 by 100 area at (1, 1) that is a quarter done, the
    // chunk (76, 1, 25 by 10) is moved up by 12 and rotated to (1, 76, 10 by 25), the bottom
    // quarter.
    QTransform turn;
    turn.rotate(90);
    turn.translate(0, -(along.height() + along.y() * 2));
    return turn.mapRect(QRectF(chunk)).toRect();
}

std::optional<QRect> progressBarPart(QStyle::SubElement element,
                                     const QStyleOptionProgressBar& bar) {
    switch (element) {
    case QStyle::SE_ProgressBarGroove:
        return bar.rect;
    case QStyle::SE_ProgressBarContents:
        return bar.rect.adjusted(1, 1, -1, -1);
    case QStyle::SE_ProgressBarLabel:
        return QStyle::alignedRect(Qt::LeftToRight, bar.textAlignment,
                                   bar.fontMetrics.size(0, bar.text), bar.rect);
    default:
        return std::nullopt;
    }
}

bool isProgressBar(const QWidget* widget) {
    return qobject_cast<const QProgressBar*>(widget) != nullptr;
}

} // namespace

std::optional<QRect> progressBarRect(QStyle::SubElement element, const QStyleOption* option,
                                     const QWidget* widget) {
    if (isProgressBar(widget)) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
            return progressBarPart(element, *bar);
        }
    }
    return std::nullopt;
}

std::optional<QSize> progressBarSize(QStyle::ContentsType type, const QStyleOption* option,
                                     const QSize& contents, const QWidget* widget,
                                     const QStyle& base) {
    if (type == QStyle::CT_ProgressBar && isProgressBar(widget)) {
        // Adds the one pixel of border on each side that the contents rectangle takes off again.
        return base.sizeFromContents(type, option, contents, widget) + QSize(2, 2);
    }
    return std::nullopt;
}

} // namespace skin

void SkinStyle::drawProgressBar(const QStyleOptionProgressBar& option, QPainter& painter,
                                const QWidget* widget) const {
    paintBox(painter, option.rect, skin::progressBox());
    const QRect inside = subElementRect(SE_ProgressBarContents, &option, widget);
    QStyleOptionProgressBar part(option);
    part.rect = inside;
    if (const QRect chunk = skin::progressChunk(part, inside); chunk.isValid()) {
        painter.save();
        // Progress above the maximum makes the chunk longer than the inner area; the clip keeps it
        // off the border.
        painter.setClipRect(inside);
        painter.fillRect(chunk, skin::ProgressChunkColour);
        painter.restore();
    }
    // Drawn after the chunk so that the text stays readable over it, and placed within the whole
    // bar, not just its inner area.
    if (option.textVisible) {
        drawItemText(&painter, subElementRect(SE_ProgressBarLabel, &option, widget),
                     int(option.textAlignment | Qt::TextSingleLine), option.palette,
                     (option.state & State_Enabled) != 0, option.text, QPalette::Text);
    }
}

} // namespace glossary
