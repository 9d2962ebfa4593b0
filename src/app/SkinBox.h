#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QRect>
#include <array>

class QPainter;

namespace glossary {

// A box of the skin: a background within a border of up to four edges, each of its own width
// and colour, with rounded corners. Drawn as the skin's boxes have always been drawn, edge by
// edge and antialiased, so that every pixel stays where it was.
struct SkinBox {
    enum Edge { Top, Right, Bottom, Left };

    QBrush background;
    std::array<int, 4> widths{};
    std::array<QBrush, 4> colours;
    int radius = 0;

    // A background with no border.
    static SkinBox filled(const QBrush& background);
    // A border of one width and colour all round.
    static SkinBox framed(const QBrush& background, const QColor& colour, int radius = 0);
    // The area inside the border.
    QRect inside(const QRect& rect) const;
};

// The outline the background of a rounded box fills; empty where the corners are square or
// too big for the box.
QPainterPath roundedOutline(const QRect& rect, const SkinBox& box);

void paintBoxBackground(QPainter& painter, const QRect& rect, const SkinBox& box);
void paintBoxBorder(QPainter& painter, const QRect& rect, const SkinBox& box);
// The background, then the border over it.
void paintBox(QPainter& painter, const QRect& rect, const SkinBox& box);

} // namespace glossary
