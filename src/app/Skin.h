#pragma once

class QWidget;

namespace glossary {

// Gives the window the program's one look: its style, font and icon, all held inside the
// program.
void applySkin(QWidget& window);

} // namespace glossary
