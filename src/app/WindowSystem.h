#pragma once

// What the window asks of the window system beyond Qt's own: its stacking, the visual styles
// around the progress display, and opening a document or web address.

#include <QString>

class QWidget;

namespace glossary {

// Puts window in the middle of the screen it is on.
void centreOnScreen(QWidget& window);

// Keeps window above all others (onTop) or among them again, with its place, size and
// activation as they are.
void setStayOnTop(QWidget& window, bool onTop);

// Visual styles exist on Windows only; elsewhere the progress bar takes its colours from its
// palette and the look stays as it is.
void DisableThemesApp(QWidget& window);
void EnableThemesApp(QWidget& window);

// Opens FileName, with Parameters as its query, in the program the desktop chooses for it.
void SHOpen(const QString& fileName, const QString& parameters);

} // namespace glossary
