#pragma once

namespace glossary {

// Tells assistive technology what the window's parts are, where Qt's guess from their widget
// classes would mislead a screen reader: the frameless main window is a frame (the window a
// screen reader follows), the panels that only arrange controls are left out of the way
// (fillers), an open menu is a child of its part, the about panel is a dialog inside the window,
// the pictures that act are links or buttons with a press action, and the count label is a
// notification. Installs once; later calls do nothing.
void installAccessibleParts();

} // namespace glossary
