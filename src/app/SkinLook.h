#pragma once

#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// What every kind of control the skin draws shares: its colours and measures, and which kind of
// widget of the window a widget is.
namespace glossary::skin {

// The window and its client area.
constexpr QColor WindowColour(0xe9, 0xed, 0xf3);
constexpr QColor FrameColour(0x27, 0x4a, 0x7d);
// The panels.
constexpr QColor FramedPanelColour(0xf4, 0xf6, 0xfa);
constexpr QColor PanelBorderColour(0xa9, 0xb8, 0xcf);
constexpr QColor RaisedBorderColour(0x3b, 0x6c, 0xb5);
// The caption bar's buttons under the pointer and pressed.
constexpr QColor CaptionHoverColour(255, 255, 255, 60);
constexpr QColor CaptionHoverBorderColour(255, 255, 255, 110);
constexpr QColor CaptionPressedColour(0, 0, 0, 50);
constexpr QColor CloseHoverColour(0xd9, 0x48, 0x3b);
constexpr QColor CloseHoverBorderColour(0xa8, 0x26, 0x1b);
// Controls: what is chosen or has the focus, and what cannot be used.
constexpr QColor ChosenColour(0x3b, 0x6c, 0xb5);
constexpr QColor DisabledTextColour(0x8a, 0x96, 0xa8);
constexpr QColor DisabledBorderColour(0xb8, 0xc3, 0xd3);
// Edit boxes.
constexpr QColor EditBorderColour(0x8e, 0xa3, 0xc4);
constexpr QColor DisabledEditColour(0xee, 0xf1, 0xf5);
// Buttons.
// A button's face runs from white down to this colour.
constexpr QColor ButtonFaceColour(0xd5, 0xe0, 0xf0);
constexpr QColor ButtonTextColour(0x13, 0x29, 0x4b);
constexpr QColor ButtonBorderColour(0x5b, 0x7a, 0xa8);
constexpr QColor DefaultButtonBorderColour(0x2b, 0x55, 0x98);
constexpr QColor PressedButtonColour(0xb3, 0xc8, 0xe6);
constexpr QColor DisabledButtonColour(0xed, 0xf0, 0xf5);
// Check boxes and radio buttons.
constexpr QColor IndicatorBorderColour(0x6d, 0x8c, 0xbc);
constexpr QColor HoveredIndicatorBorderColour(0x2b, 0x55, 0x98);
// Group boxes, the lists and memos.
constexpr QColor GroupBorderColour(0xa9, 0xb8, 0xcf);
constexpr QColor ListBorderColour(0x8e, 0xa3, 0xc4);
// Scroll bars.
constexpr QColor ScrollTrackColour(0xe1, 0xe7, 0xf0);
constexpr QColor ScrollHandleBorderColour(0x6d, 0x8c, 0xbc);
constexpr QColor HoveredScrollHandleColour(0x9d, 0xb8, 0xe2);
// The search's progress bar: silver, with the search's own colour.
constexpr QColor ProgressColour(0xd3, 0xd3, 0xd3);
constexpr QColor ProgressBorderColour(0xa0, 0xa0, 0xa0);
constexpr QColor ProgressChunkColour(0xd2, 0x69, 0x1e);
// Menus.
constexpr QColor DisabledMenuTextColour(0x9a, 0xa6, 0xb8);

// The room between an edit box's border and its text, and between a button's border and its
// caption.
constexpr int EditPadding = 2;
constexpr int ButtonPadding = 4;
// Check boxes and radio buttons: the indicator's size with its border, the room after it,
// and the room before it inside a group box.
constexpr int IndicatorSize = 13;
constexpr int IndicatorSpacing = 5;
constexpr int GroupedIndicatorIndent = 4;
// A group box's title: its distance from the box's corner and the room around its text.
constexpr QPoint TitleOffset(1, 1);
constexpr QMargins TitlePadding(4, 1, 4, 2);
// The room a list's row keeps around its text.
constexpr QSize RowPadding(4, 2);
// Vertical scroll bars: the track between the arrow buttons, with a border; the buttons hang
// one pixel over the track's border; the handle is never shorter than this with its border.
constexpr int ScrollTrackWidth = 19;
constexpr int ScrollButtonRoom = 17;
constexpr int ScrollButtonHeight = 18;
constexpr int ScrollHandleMinimum = 18;
// The room a menu keeps inside its border, and an item around its text.
constexpr int MenuPadding = 2;
constexpr QMargins MenuItemPadding(12, 3, 18, 3);
// The arrow pictures' size.
constexpr QSize ArrowSize(9, 6);

// A gradient from top to bottom across whatever it fills.
QBrush verticalGradient(const QGradientStops& stops);

// A panel's look ("framed", "raised", "plain"), empty for a widget that is no panel.
QString lookOf(const QWidget& widget);
bool isInRaisedPanel(const QWidget& widget);
// Inside a group box, however deep.
bool isGrouped(const QWidget& widget);

bool isCaptionButton(const QWidget* widget);
bool isCaptionText(const QWidget* widget);
bool isPicture(const QWidget* widget);
bool isMenu(const QWidget* widget);
// The results list and the memos: white, with a border of their own around rows and bars.
bool isList(const QWidget* widget);
bool isVerticalScrollBar(const QWidget* widget);
// A check box or a radio button.
bool isChoice(const QWidget* widget);

} // namespace glossary::skin
