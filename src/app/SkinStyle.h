#pragma once

#include "app/SkinPictures.h"

#include <QProxyStyle>
#include <optional>

class QStyleOptionButton;
class QStyleOptionGroupBox;
class QStyleOptionMenuItem;
class QStyleOptionProgressBar;
class QStyleOptionSlider;

namespace glossary {

// The skin's look, drawn in code over Fusion: the frame and caption bar, the panels in their
// looks, the named labels' colours and fonts, and every kind of control the window has. Each
// widget is given its colours and font once, as it is polished, rather than matched against
// rules at every turn; the rest is painted as the widget paints, pixel for pixel as the skin
// has always looked.
class SkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    SkinStyle();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    void drawButton(const QStyleOptionButton& option, QPainter& painter,
                    const QWidget* widget) const;
    void drawChoice(const QStyleOptionButton& option, bool radio, QPainter& painter,
                    const QWidget* widget) const;
    void drawFocusFrame(const QStyleOption& option, const QRect& rect, QPainter& painter,
                        const QWidget* widget) const;
    void drawGroupBox(const QStyleOptionGroupBox& option, QPainter& painter,
                      const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionSlider& option, QPainter& painter,
                       const QWidget* widget) const;
    void drawProgressBar(const QStyleOptionProgressBar& option, QPainter& painter,
                         const QWidget* widget) const;
    void drawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter,
                      const QWidget* widget) const;
    void drawMenuText(const QStyleOptionMenuItem& item, int offset, QPainter& painter,
                      const QWidget* widget) const;
    QSize menuItemSize(const QStyleOptionMenuItem& item, const QSize& contents,
                       const QWidget* widget) const;
    std::optional<QRect> choiceRect(SubElement element, const QStyleOption& option,
                                    const QWidget* widget) const;

    // Painting is const to Qt; the pictures it has read are kept for the next paint.
    mutable SkinPictures m_pictures;
};

} // namespace glossary
