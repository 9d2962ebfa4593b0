#pragma once

#include <QProxyStyle>

namespace glossary {

// The skin's look, drawn in code over Fusion: the frame and caption bar, the panels in their
// looks and the colours and fonts of the named labels. Each widget is given its colours and
// font once, as it is polished; what the skin draws of its own is drawn as the widget paints.
class SkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    SkinStyle();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

} // namespace glossary
