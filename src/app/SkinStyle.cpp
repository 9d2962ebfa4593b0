/*
 * Sits between Qt and the Fusion style: each override offers a request to the skin's families and
 * passes it on to Fusion when none takes it. Measuring hooks take the first family that returns a
 * value, while painting hooks choose by element, widget and kind of option. The skin's painters
 * call the measuring hooks again for their rectangles, so a widget accepted for painting must also
 * be accepted for measuring.
 */
#include "app/SkinStyle.h"

#include "app/SkinLook.h"
#include "app/SkinParts.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

// The hooks only say which family of controls paints or measures what; each family lives in a
// file of its own (SkinParts.h lists them), and what they share in SkinLook.h.

namespace glossary {

namespace {

// The option as the kind a family paints, where the hook and widget are that family's.
template <typename Option> const Option* optionFor(bool ofFamily, const QStyleOption* option) {
    // Null when the request is not the family's, or when the option is null or of another kind;
    // the callers then try their next branch.
    return ofFamily ? qstyleoption_cast<const Option*>(option) : nullptr;
}

} // namespace

// The proxy takes ownership of the Fusion style and serves as the fallback for everything the skin
// leaves alone.
SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    // The first painter to return true ends the chain, so the later ones do not paint over it.
    if (skin::paintPanelPrimitive(element, option, *painter, widget, *this) ||
        skin::paintMenuPrimitive(element, option, *painter, widget) ||
        skin::paintChoicePrimitive(element, option, *painter, widget, m_pictures)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    std::optional<QRect> rect = skin::panelRect(element, option, widget);
    if (!rect) {
        rect = skin::progressBarRect(element, option, widget);
    }
    if (!rect) {
        rect = skin::pushButtonRect(element, option, widget);
    }
    if (!rect && skin::isChoice(widget)) {
        // The option is dereferenced here without a test, so callers must pass one when asking
        // about a check box or radio button.
        rect = choiceRect(element, *option, widget);
    }
    // Falls back only when no family answered; an empty rectangle is an answer and is returned as
    // it is.
    return rect ? *rect : QProxyStyle::subElementRect(element, option, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    // Both the element and the widget's class must match, so a push button's face drawn for some
    // other widget stays with Fusion.
    const bool pushButton =
        element == CE_PushButton && qobject_cast<const QPushButton*>(widget) != nullptr;
    const bool progressBar =
        element == CE_ProgressBar && qobject_cast<const QProgressBar*>(widget) != nullptr;
    const bool choice =
        (element == CE_CheckBox || element == CE_RadioButton) && skin::isChoice(widget);
    const bool menu = skin::isMenu(widget);
    if (const auto* button = optionFor<QStyleOptionButton>(pushButton, option)) {
        drawButton(*button, *painter, widget);
    } else if (const auto* bar = optionFor<QStyleOptionProgressBar>(progressBar, option)) {
        drawProgressBar(*bar, *painter, widget);
    } else if (menu && element == CE_MenuEmptyArea) {
        // Left as the menu's panel painted it.
    } else if (const auto* item =
                   optionFor<QStyleOptionMenuItem>(menu && element == CE_MenuItem, option)) {
        // Other menu elements, such as scroll arrows, match no branch and are left to Fusion.
        drawMenuItem(*item, *painter, widget);
    } else if (const auto* box = optionFor<QStyleOptionButton>(choice, option)) {
        drawChoice(*box, element == CE_RadioButton, *painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    // The four functions share one signature, so they can be tried in a loop. None of them sees
    // the option; a metric depends on the widget alone.
    for (const auto familyMetric :
         {skin::buttonMetric, skin::panelMetric, skin::menuMetric, skin::scrollBarMetric}) {
        // Tests whether there is a value, not what it is, so a metric of 0 counts as an answer.
        if (const std::optional<int> value = familyMetric(metric, widget)) {
            return *value;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    // Taken before the other families because menuItemSize needs this style's own methods and
    // returns a size outright.
    if (const auto* item =
            optionFor<QStyleOptionMenuItem>(type == CT_MenuItem && skin::isMenu(widget), option)) {
        return menuItemSize(*item, contents, widget);
    }
    // Families that start from the standard size must ask Fusion. Given this style instead,
    // progressBarSize would come back into this method with the same request and never end.
    const QStyle& base = *baseStyle();
    std::optional<QSize> size = skin::panelSize(type, option, contents, widget, base);
    if (!size) {
        size = skin::progressBarSize(type, option, contents, widget, base);
    }
    if (!size) {
        size = skin::buttonSize(type, contents, widget);
    }
    if (!size) {
        size = skin::scrollBarSize(type, contents, widget);
    }
    return size ? *size : QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Each test pairs the control with the widget it belongs to, so a horizontal scroll bar or an
    // ordinary tool button goes to Fusion.
    const bool captionButton = control == CC_ToolButton && skin::isCaptionButton(widget);
    const bool groupBox =
        control == CC_GroupBox && qobject_cast<const QGroupBox*>(widget) != nullptr;
    const bool scrollBar = control == CC_ScrollBar && skin::isVerticalScrollBar(widget);
    if (const auto* tool = optionFor<QStyleOptionToolButton>(captionButton, option)) {
        skin::paintCaptionButton(*tool, *painter, *widget, *baseStyle(), m_pictures);
    } else if (const auto* group = optionFor<QStyleOptionGroupBox>(groupBox, option)) {
        drawGroupBox(*group, *painter, widget);
    } else if (const auto* bar = optionFor<QStyleOptionSlider>(scrollBar, option)) {
        drawScrollBar(*bar, *painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    const bool groupBox =
        control == CC_GroupBox && qobject_cast<const QGroupBox*>(widget) != nullptr;
    // Must accept the same widgets as drawComplexControl, because drawScrollBar gets its
    // rectangles from here; otherwise skinned parts would be painted at Fusion's positions.
    const bool scrollBar = control == CC_ScrollBar && skin::isVerticalScrollBar(widget);
    if (const auto* group = optionFor<QStyleOptionGroupBox>(groupBox, option)) {
        return skin::groupBoxPart(*group, part);
    }
    if (const auto* bar = optionFor<QStyleOptionSlider>(scrollBar, option)) {
        // Final for every part: one that scrollBarPart does not know gives an empty rectangle and
        // is not passed on to Fusion.
        return skin::scrollBarPart(*bar, part);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace glossary
