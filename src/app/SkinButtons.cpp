/*
 * Draws and measures push buttons, check boxes and radio buttons. The functions in the skin
 * namespace choose boxes, rectangles and sizes, and answer with false or an empty optional for a
 * widget or element that is not theirs. The drawing methods of SkinStyle then put a control
 * together: they ask for the place of a part, paint it, hand the caption to the base style with a
 * changed copy of the option, and end with the focus frame. buttonSize adds the room that
 * buttonContents and choiceCaption take away again, so these must change together.
 */
#include "app/SkinLook.h"
#include "app/SkinParts.h"
#include "app/SkinStyle.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace glossary {

namespace skin {

namespace {

// The disabled state is settled first, so a disabled button shows no hover, press or default
// border. Of the others, pressed wins over hovered, while the default button's border goes with
// either.
SkinBox buttonBox(const QStyleOptionButton& option) {
    const QStyle::State state = option.state;
    if ((state & QStyle::State_Enabled) == 0) {
        return SkinBox::framed(DisabledButtonColour, DisabledBorderColour, 3);
    }
    QBrush background = buttonBrush(ButtonFaceColour);
    if ((state & QStyle::State_Sunken) != 0) {
        background = PressedButtonColour;
    } else if ((state & QStyle::State_MouseOver) != 0) {
        background = buttonBrush(QColor(0xbc, 0xd2, 0xf1));
    }
    const bool isDefault = (option.features & QStyleOptionButton::DefaultButton) != 0;
    return SkinBox::framed(background, isDefault ? DefaultButtonBorderColour : ButtonBorderColour,
                           3);
}

// Takes a pixel of border on all sides and the padding at the left and right: a button of 80 by 24
// leaves 70 by 22 for its caption, starting at 5, 1.
QRect buttonContents(const QRect& rect) {
    return rect.adjusted(1 + ButtonPadding, 1, -1 - ButtonPadding, -1);
}

// The part of a check box or radio button its indicator and caption share.
QRect choiceContents(const QRect& rect, const QWidget* widget) {
    // Without a widget there are no parents to look at, and the choice counts as not grouped.
    const int indent = (widget != nullptr && isGrouped(*widget)) ? GroupedIndicatorIndent : 0;
    return rect.adjusted(indent, 0, 0, 0);
}

// Gives the place on the screen, already mirrored for a right-to-left option; choiceCaption has to
// undo that before it can reckon from the left.
QRect choiceIndicator(const QStyleOption& option, const QWidget* widget) {
    return QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter,
                               QSize(IndicatorSize, IndicatorSize),
                               choiceContents(option.rect, widget));
}

// The caption takes what the indicator and the spacing leave. In a left-to-right rectangle 100
// wide it starts at 13 + 5 = 18 and is 82 wide; in a group box the indent of 4 makes that 22 and
// 78.
QRect choiceCaption(const QStyleOption& option, const QWidget* widget) {
    // Mirroring a second time gives the left-to-right place back, so the sums below hold for both
    // directions; the result is mirrored once more on return.
    const QRect indicator =
        QStyle::visualRect(option.direction, option.rect, choiceIndicator(option, widget));
    const QRect contents = choiceContents(option.rect, widget);
    const QRect caption(indicator.left() + indicator.width() + IndicatorSpacing, contents.y(),
                        contents.width() - indicator.width() - IndicatorSpacing, contents.height());
    return QStyle::visualRect(option.direction, option.rect, caption);
}

SkinBox indicatorBox(const QStyleOption& option, bool radio) {
    const QStyle::State state = option.state;
    SkinBox box = SkinBox::framed(
        verticalGradient({{0, QColor(0xee, 0xf3, 0xfa)}, {1, QColor(0xff, 0xff, 0xff)}}),
        (state & QStyle::State_MouseOver) != 0 ? HoveredIndicatorBorderColour
                                               : IndicatorBorderColour,
        radio ? 6 : 2);
    // Replaces background and border together, which also drops the hover border chosen above; the
    // radius is carried over so a radio button stays round.
    if ((state & QStyle::State_Enabled) == 0) {
        box = SkinBox::framed(DisabledEditColour, DisabledBorderColour, box.radius);
    }
    return box;
}

void paintIndicator(QPainter& painter, const QStyleOption& option, bool radio,
                    SkinPictures& pictures) {
    const SkinBox box = indicatorBox(option, radio);
    paintBox(painter, option.rect, box);
    // The mark is centred inside the border, over the box just painted, so the box has to come
    // first.
    if ((option.state & QStyle::State_On) != 0) {
        pictures
            .picture(radio ? QStringLiteral(":/skin/radio-dot.png")
                           : QStringLiteral(":/skin/check.png"))
            .paint(&painter, box.inside(option.rect), Qt::AlignCenter);
    }
}

// The focus frame around a check box's caption, as wide as the caption's text.
QRect choiceFocusFrame(const QStyleOptionButton& option, const QWidget* widget,
                       const QStyle& style) {
    // Turned back to left-to-right because the text is measured with AlignAbsolute, which would
    // otherwise hold it to the left of a mirrored caption.
    const QRect caption =
        QStyle::visualRect(option.direction, option.rect, choiceCaption(option, widget));
    QRect frame = style.itemTextRect(option.fontMetrics, caption,
                                     Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter |
                                         Qt::TextShowMnemonic,
                                     (option.state & QStyle::State_Enabled) != 0, option.text);
    // Three pixels of room beside the text and two above and below. The cut to the option's
    // rectangle keeps the frame inside the control when the text nearly fills it.
    frame.adjust(-3, -2, 3, 2);
    return QStyle::visualRect(option.direction, option.rect, frame.intersected(option.rect));
}

// The cast of a null widget gives null, so no widget means no push button.
bool isPushButton(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) != nullptr;
}

} // namespace

QBrush buttonBrush(const QColor& bottom) {
    return verticalGradient({{0, QColor(0xff, 0xff, 0xff)}, {1, bottom}});
}

// The test for the widget leaves alone the indicators that other widgets draw with the same two
// elements. The option must not be null once both tests pass, and its rectangle must be the
// indicator's own, as drawChoice sets it.
bool paintChoicePrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                          QPainter& painter, const QWidget* widget, SkinPictures& pictures) {
    if ((element != QStyle::PE_IndicatorCheckBox && element != QStyle::PE_IndicatorRadioButton) ||
        !isChoice(widget)) {
        return false;
    }
    paintIndicator(painter, *option, element == QStyle::PE_IndicatorRadioButton, pictures);
    return true;
}

std::optional<QRect> pushButtonRect(QStyle::SubElement element, const QStyleOption* option,
                                    const QWidget* widget) {
    if (!isPushButton(widget)) {
        return std::nullopt;
    }
    switch (element) {
    case QStyle::SE_PushButtonBevel:
        return option->rect;
    // The caption and the focus frame share one rectangle. Its two sides have equal padding, so
    // mirroring changes nothing until they differ.
    case QStyle::SE_PushButtonContents:
    case QStyle::SE_PushButtonFocusRect:
        return QStyle::visualRect(option->direction, option->rect, buttonContents(option->rect));
    default:
        return std::nullopt;
    }
}

std::optional<int> buttonMetric(QStyle::PixelMetric metric, const QWidget* widget) {
    if (isPushButton(widget)) {
        switch (metric) {
        // No shift keeps the caption still while the button is down, and with no margin the room
        // around it comes from buttonSize.
        case QStyle::PM_ButtonShiftHorizontal:
        case QStyle::PM_ButtonShiftVertical:
        case QStyle::PM_ButtonMargin:
        case QStyle::PM_ButtonDefaultIndicator:
            return 0;
        default:
            return std::nullopt;
        }
    }
    if (isChoice(widget)) {
        switch (metric) {
        // The same size that choiceIndicator places and buttonSize makes room for; a different
        // answer here would set the layout apart from the drawing.
        case QStyle::PM_IndicatorWidth:
        case QStyle::PM_IndicatorHeight:
        case QStyle::PM_ExclusiveIndicatorWidth:
        case QStyle::PM_ExclusiveIndicatorHeight:
            return IndicatorSize;
        case QStyle::PM_CheckBoxLabelSpacing:
        case QStyle::PM_RadioButtonLabelSpacing:
            return IndicatorSpacing;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QSize> buttonSize(QStyle::ContentsType type, const QSize& contents,
                                const QWidget* widget) {
    if (type == QStyle::CT_PushButton && isPushButton(widget)) {
        // Two borders and two paddings: a caption of 60 by 16 asks for a button of 70 by 18.
        return contents + QSize(2 + 2 * ButtonPadding, 2);
    }
    if ((type == QStyle::CT_CheckBox || type == QStyle::CT_RadioButton) && isChoice(widget)) {
        // A caption of 60 by 10 gives 78 by 13, or 82 by 13 in a group box; the height never falls
        // below the indicator's.
        const int indent = isGrouped(*widget) ? GroupedIndicatorIndent : 0;
        return QSize(contents.width() + IndicatorSize + IndicatorSpacing + indent,
                     std::max(contents.height(), IndicatorSize));
    }
    return std::nullopt;
}

} // namespace skin

std::optional<QRect> SkinStyle::choiceRect(SubElement element, const QStyleOption& option,
                                           const QWidget* widget) const {
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator:
        return skin::choiceIndicator(option, widget);
    case SE_CheckBoxContents:
    case SE_RadioButtonContents:
        return skin::choiceCaption(option, widget);
    // A radio button takes focus and clicks over its whole rectangle, where a check box keeps to
    // its indicator and the text's own width.
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect:
        return option.rect;
    case SE_CheckBoxFocusRect:
        // The frame is measured from the text, which a plain option lacks; without a button option
        // the answer stays empty.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
            return skin::choiceFocusFrame(*button, widget, *this);
        }
        break;
    case SE_CheckBoxClickRect:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
            // The union of the two rectangles also covers the gap between them, so a click there
            // counts.
            return skin::choiceFocusFrame(*button, widget, *this) |
                   skin::choiceIndicator(option, widget);
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

void SkinStyle::drawButton(const QStyleOptionButton& option, QPainter& painter,
                           const QWidget* widget) const {
    paintBox(painter, option.rect, skin::buttonBox(option));
    QStyleOptionButton label(option);
    // The caption gets the inner rectangle in a copy, and the option itself stays whole for the
    // focus rectangle asked for below.
    label.rect = subElementRect(SE_PushButtonContents, &option, widget);
    // The caption stays where it is while the button is pressed.
    label.state &= ~(State_On | State_Sunken);
    // Set without a colour group, the colour goes to all of them, so enabled or disabled is
    // decided here.
    label.palette.setColor(QPalette::ButtonText, (option.state & State_Enabled) != 0
                                                     ? skin::ButtonTextColour
                                                     : skin::DisabledTextColour);
    baseStyle()->drawControl(CE_PushButtonLabel, &label, &painter, widget);
    drawFocusFrame(option, subElementRect(SE_PushButtonFocusRect, &option, widget), painter,
                   widget);
}

void SkinStyle::drawChoice(const QStyleOptionButton& option, bool radio, QPainter& painter,
                           const QWidget* widget) const {
    // One copy serves twice, first with the indicator's rectangle and then with the caption's.
    // Both are asked for with the untouched option, since they are reckoned from the full
    // rectangle.
    QStyleOptionButton part(option);
    part.rect =
        subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, &option, widget);
    drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, &painter, widget);
    part.rect =
        subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, &option, widget);
    // An enabled caption keeps the colour its palette came with.
    if ((option.state & State_Enabled) == 0) {
        part.palette.setColor(QPalette::WindowText, skin::DisabledTextColour);
    }
    baseStyle()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, &painter,
                             widget);
    drawFocusFrame(
        option,
        subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, &option, widget),
        painter, widget);
}

// Does nothing without the focus, so callers need not test for it. It belongs last, over what it
// surrounds.
void SkinStyle::drawFocusFrame(const QStyleOption& option, const QRect& rect, QPainter& painter,
                               const QWidget* widget) const {
    if ((option.state & State_HasFocus) == 0) {
        return;
    }
    QStyleOptionFocusRect frame;
    // Copies the part both kinds of option share, such as state, direction and palette. The copy
    // brings the control's rectangle along, so the frame's own has to be set after it.
    frame.QStyleOption::operator=(option);
    frame.rect = rect;
    drawPrimitive(PE_FrameFocusRect, &frame, &painter, widget);
}

} // namespace glossary
