#pragma once

#include <Qt>

namespace glossary {

// The program-wide cursor: one shape over every window of the program, or the usual cursors
// of the controls again when set to the arrow.
void setScreenCursor(Qt::CursorShape shape);

} // namespace glossary
