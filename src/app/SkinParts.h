#pragma once

#include "app/SkinBox.h"

#include <QStyle>
#include <optional>

class QPainter;
class QStyleOptionGroupBox;
class QStyleOptionSlider;
class QStyleOptionToolButton;

namespace glossary {
class SkinPictures;
}

// How each family of controls is painted and measured, for SkinStyle's hooks and its polish.
// Each answers only for the widgets of its family: false or nothing for any other.
namespace glossary::skin {

// Buttons, check boxes and radio buttons (SkinButtons.cpp).

// A push button's face from white down to the given colour.
QBrush buttonBrush(const QColor& bottom);
// A check box's or radio button's indicator.
bool paintChoicePrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                          QPainter& painter, const QWidget* widget, SkinPictures& pictures);
std::optional<QRect> pushButtonRect(QStyle::SubElement element, const QStyleOption* option,
                                    const QWidget* widget);
std::optional<int> buttonMetric(QStyle::PixelMetric metric, const QWidget* widget);
std::optional<QSize> buttonSize(QStyle::ContentsType type, const QSize& contents,
                                const QWidget* widget);

// The window, its caption bar and panels, lists, group boxes and edit boxes (SkinPanels.cpp).

QBrush captionBrush();
SkinBox raisedPanelBox();
// Backgrounds of the window, caption, panels, lists and edit boxes, and the picture's focus.
bool paintPanelPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                         QPainter& painter, const QWidget* widget, const QStyle& style);
void paintCaptionButton(const QStyleOptionToolButton& option, QPainter& painter,
                        const QWidget& button, const QStyle& base, SkinPictures& pictures);
std::optional<QRect> panelRect(QStyle::SubElement element, const QStyleOption* option,
                               const QWidget* widget);
QRect groupBoxPart(const QStyleOptionGroupBox& option, QStyle::SubControl part);
std::optional<int> panelMetric(QStyle::PixelMetric metric, const QWidget* widget);
std::optional<QSize> panelSize(QStyle::ContentsType type, const QStyleOption* option,
                               const QSize& contents, const QWidget* widget, const QStyle& base);

// The search's progress bar (SkinProgressBar.cpp).

std::optional<QRect> progressBarRect(QStyle::SubElement element, const QStyleOption* option,
                                     const QWidget* widget);
std::optional<QSize> progressBarSize(QStyle::ContentsType type, const QStyleOption* option,
                                     const QSize& contents, const QWidget* widget,
                                     const QStyle& base);

// Vertical scroll bars (SkinScrollBars.cpp).

QRect scrollBarPart(const QStyleOptionSlider& option, QStyle::SubControl part);
std::optional<int> scrollBarMetric(QStyle::PixelMetric metric, const QWidget* widget);
std::optional<QSize> scrollBarSize(QStyle::ContentsType type, const QSize& contents,
                                   const QWidget* widget);

// Menus (SkinMenus.cpp).

// A menu's panel and frame.
bool paintMenuPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                        QPainter& painter, const QWidget* widget);
std::optional<int> menuMetric(QStyle::PixelMetric metric, const QWidget* widget);

} // namespace glossary::skin
