#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(GLOSSARY_APP_ID));
    // The window keeps the application's display name equal to its caption (TfMain's
    // interface loaders): Qt appends the display name to every native window title that does
    // not already end with it.
    glossary::TfMain fMain(glossary::editions::compiledEdition());
    fMain.show();
    return QApplication::exec();
}
