/*
 * Paints a box as a background with up to four edges, square or rounded. paintBox fills first,
 * then draws the border edge by edge: edgeArea places the straight part, paintStraightEdge draws
 * it with any mitre, and paintCorners adds the arcs where there is a radius. Fill and border both
 * take the radius from fittingRadius, so they agree on whether a rect has round corners. The
 * painter's pen, brush and antialiasing hint are put back after use.
 */
#include "app/SkinBox.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace glossary {

namespace {

using Edge = SkinBox::Edge;

// The corners' radius, or none where two corners would not fit side by side.
int fittingRadius(const QRect& rect, const SkinBox& box) {
    const int radius = std::max(box.radius, 0);
    // The radius is dropped rather than reduced: 4 needs 8 pixels each way, so a rect 7 high gets
    // square corners.
    return (2 * radius > rect.width() || 2 * radius > rect.height()) ? 0 : radius;
}

bool hasEdge(const SkinBox& box, Edge edge) {
    return box.widths[edge] > 0;
}

// Whether the edge First may be drawn square over the corner it shares with Second: where
// Second is missing, invisible or alike, no mitre is needed.
bool drawsOver(const SkinBox& box, Edge first, Edge second) {
    if (!hasEdge(box, second) || box.colours[second] == QBrush(Qt::transparent)) {
        return true;
    }
    return box.colours[first] == box.colours[second];
}

// Top left and bottom right of an edge's straight part; with a radius it already stops that far
// short of both corners.
struct EdgeArea {
    qreal x1;
    qreal y1;
    qreal x2;
    qreal y2;
};

bool isAcross(Edge edge) {
    return edge == Edge::Top || edge == Edge::Bottom;
}

// A straight edge: a rectangle, or a trapezoid mitred where it meets an edge of another look.
void paintStraightEdge(QPainter& painter, const EdgeArea& area, qreal mitre1, qreal mitre2,
                       Edge edge, const QBrush& colour) {
    painter.save();
    const qreal width = isAcross(edge) ? area.y2 - area.y1 : area.x2 - area.x1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const auto [x1, y1, x2, y2] = area;
    // A width of 1 leaves no room for a slant, so such an edge is a rectangle even where its
    // neighbours differ.
    if (width == 1 || (mitre1 == 0 && mitre2 == 0)) {
        painter.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
    } else {
        QPolygonF quad;
        // The outer side keeps its full length and the inner one is cut by the neighbours' widths:
        // a top edge from (0,0) to (100,3) between a left of 2 and a right of 4 has the corners
        // (0,0), (2,3), (96,3) and (100,0).
        switch (edge) {
        case Edge::Top:
            quad << QPointF(x1, y1) << QPointF(x1 + mitre1, y2) << QPointF(x2 - mitre2, y2)
                 << QPointF(x2, y1);
            break;
        case Edge::Bottom:
            quad << QPointF(x1 + mitre1, y1) << QPointF(x1, y2) << QPointF(x2, y2)
                 << QPointF(x2 - mitre2, y1);
            break;
        case Edge::Left:
            quad << QPointF(x1, y1) << QPointF(x1, y2) << QPointF(x2, y2 - mitre2)
                 << QPointF(x2, y1 + mitre1);
            break;
        case Edge::Right:
            quad << QPointF(x1, y1 + mitre1) << QPointF(x1, y2 - mitre2) << QPointF(x2, y2)
                 << QPointF(x2, y1);
            break;
        }
        painter.drawConvexPolygon(quad);
    }
    painter.restore();
}

// The quarter circles at both ends of an edge, each drawn as an arc of the edge's width.
void paintCorners(QPainter& painter, const EdgeArea& area, qreal radius, Edge edge,
                  const QBrush& colour) {
    const auto [x1, y1, x2, y2] = area;
    const qreal pw = isAcross(edge) ? y2 - y1 : x2 - x1;
    // The pen straddles the line it draws, so the arc is inset by half the edge's width to keep
    // its outer rim on the rect: radius 4 and width 1 give an arc box 7 across, starting 0.5 in.
    const qreal half = pw / 2;
    const qreal span = 2 * radius - pw;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    QPen pen(colour, pw, Qt::SolidLine, Qt::FlatCap);
    // Replaces the flat cap: each arc runs on by half the pen's width, over the joins at its ends.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // Angles are in sixteenths of a degree, counter-clockwise from the right. Each edge draws 45
    // degrees at either end, so neighbours of different colours meet in the middle of the corner:
    // at the top left, the top covers 135 to 90 and the left 135 to 180.
    switch (edge) {
    case Edge::Top:
        painter.drawArc(QRectF(x1 - radius + half, y1 + half, span, span), 135 * 16, -45 * 16);
        painter.drawArc(QRectF(x2 - radius + half, y1 + half, span, span), 45 * 16, 45 * 16);
        break;
    case Edge::Bottom:
        painter.drawArc(QRectF(x1 - radius + half, y2 - 2 * radius + half, span, span), -90 * 16,
                        -45 * 16);
        painter.drawArc(QRectF(x2 - radius + half, y2 - 2 * radius + half, span, span), -90 * 16,
                        45 * 16);
        break;
    case Edge::Left:
        painter.drawArc(QRectF(x1 + half, y1 - radius + half, span, span), 135 * 16, 45 * 16);
        painter.drawArc(QRectF(x1 + half, y2 - radius + half, span, span), 180 * 16, 45 * 16);
        break;
    case Edge::Right:
        painter.drawArc(QRectF(x2 - 2 * radius + half, y1 - radius + half, span, span), 45 * 16,
                        -45 * 16);
        painter.drawArc(QRectF(x2 - 2 * radius + half, y2 - radius + half, span, span), 315 * 16,
                        45 * 16);
        break;
    }
    painter.restore();
}

// Where each edge lies and which neighbours it is mitred against.
struct EdgePlan {
    Edge edge;
    // The neighbour at the left or upper end, whose width may become mitre1; second likewise gives
    // mitre2.
    Edge first;
    Edge second;
};

// Without a radius the bands of two edges overlap at their corner, which a mitre or the drawing
// order then settles. With radius 4, a bottom edge of 1 on a rect 100 by 20 at (0,0) runs from
// (4,19) to (96,20).
EdgeArea edgeArea(const QRectF& rect, const SkinBox& box, Edge edge, int radius) {
    const auto& widths = box.widths;
    switch (edge) {
    case Edge::Bottom:
        return {rect.x() + radius, rect.y() + rect.height() - widths[Edge::Bottom],
                rect.x() + rect.width() - radius, rect.y() + rect.height()};
    case Edge::Right:
        return {rect.x() + rect.width() - widths[Edge::Right], rect.y() + radius,
                rect.x() + rect.width(), rect.y() + rect.height() - radius};
    case Edge::Left:
        return {rect.x(), rect.y() + radius, rect.x() + widths[Edge::Left],
                rect.y() + rect.height() - radius};
    case Edge::Top:
        break;
    }
    return {rect.x() + radius, rect.y(), rect.left() + rect.width() - radius,
            rect.y() + widths[Edge::Top]};
}

} // namespace

SkinBox SkinBox::filled(const QBrush& background) {
    SkinBox box;
    box.background = background;
    return box;
}

SkinBox SkinBox::framed(const QBrush& background, const QColor& colour, int radius) {
    SkinBox box;
    box.background = background;
    box.widths = {1, 1, 1, 1};
    box.colours = {colour, colour, colour, colour};
    box.radius = radius;
    return box;
}

// Takes off the widths alone, not the radius, so the result's corners may reach into the curve.
QRect SkinBox::inside(const QRect& rect) const {
    return rect.adjusted(widths[Left], widths[Top], -widths[Right], -widths[Bottom]);
}

// Runs clockwise along the middle of the border's width, so a border drawn afterwards covers the
// fill's soft rim. An empty path stands for square corners, and paintBoxBackground then fills the
// plain rect.
QPainterPath roundedOutline(const QRect& rect, const SkinBox& box) {
    const int radius = fittingRadius(rect, box);
    if (radius == 0) {
        return {};
    }
    // QRectF::right() is x plus width, where QRect's is one less; the sums below need the former.
    const QRectF outer(rect);
    const auto& widths = box.widths;
    const int diameter = 2 * radius;
    QPainterPath path;
    qreal y = outer.y() + widths[Edge::Top] / 2.0;
    path.moveTo(outer.x() + radius, y);
    path.lineTo(outer.right() - radius, y);
    qreal x = outer.right() - widths[Edge::Right] / 2.0;
    path.arcTo(x - diameter + widths[Edge::Right], y, diameter - widths[Edge::Right],
               diameter - widths[Edge::Top], 90, -90);
    path.lineTo(x, outer.bottom() - radius);
    y = outer.bottom() - widths[Edge::Bottom] / 2.0;
    path.arcTo(x - diameter + widths[Edge::Right], y - diameter + widths[Edge::Bottom],
               diameter - widths[Edge::Right], diameter - widths[Edge::Bottom], 0, -90);
    path.lineTo(outer.x() + radius, y);
    x = outer.left() + widths[Edge::Left] / 2.0;
    path.arcTo(x, outer.bottom() - diameter + widths[Edge::Bottom] / 2.0,
               diameter - widths[Edge::Left], diameter - widths[Edge::Bottom], 270, -90);
    path.lineTo(x, outer.top() + radius);
    path.arcTo(x, outer.top() + widths[Edge::Top] / 2.0, diameter - widths[Edge::Left],
               diameter - widths[Edge::Top], 180, -90);
    path.closeSubpath();
    return path;
}

void paintBoxBackground(QPainter& painter, const QRect& rect, const SkinBox& box) {
    if (box.background.style() == Qt::NoBrush) {
        return;
    }
    const QPainterPath outline = roundedOutline(rect, box);
    if (outline.isEmpty()) {
        painter.fillRect(rect, box.background);
        return;
    }
    // Filled rather than clipped to: a clip path's edge is not antialiased.
    const bool wasAntialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, box.background);
    painter.setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

void paintBoxBorder(QPainter& painter, const QRect& rect, const SkinBox& box) {
    const bool wasAntialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(rect);
    const int radius = fittingRadius(rect, box);
    // The bottom first and the top last: where edges of different looks meet, the top and
    // the left stay in front.
    constexpr EdgePlan Plans[] = {{Edge::Bottom, Edge::Left, Edge::Right},
                                  {Edge::Right, Edge::Top, Edge::Bottom},
                                  {Edge::Left, Edge::Top, Edge::Bottom},
                                  {Edge::Top, Edge::Left, Edge::Right}};
    for (const EdgePlan& plan : Plans) {
        if (!hasEdge(box, plan.edge)) {
            continue;
        }
        // Mitres are for square corners; with a radius the arcs share the corner. A top edge
        // beside a visible left one 2 wide gets mitre1 = 2 if their colours differ, 0 if they
        // match.
        const qreal mitre1 =
            (radius != 0 || drawsOver(box, plan.edge, plan.first)) ? 0 : box.widths[plan.first];
        const qreal mitre2 =
            (radius != 0 || drawsOver(box, plan.edge, plan.second)) ? 0 : box.widths[plan.second];
        const EdgeArea area = edgeArea(outer, box, plan.edge, radius);
        paintStraightEdge(painter, area, mitre1, mitre2, plan.edge, box.colours[plan.edge]);
        if (radius != 0) {
            paintCorners(painter, area, radius, plan.edge, box.colours[plan.edge]);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

void paintBox(QPainter& painter, const QRect& rect, const SkinBox& box) {
    // The fill reaches under the edges, so the border has to come second.
    paintBoxBackground(painter, rect, box);
    paintBoxBorder(painter, rect, box);
}

} // namespace glossary
