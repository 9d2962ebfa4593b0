#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(GLOSSARY_APP_ID));
    const glossary::Edition& edition = glossary::editions::compiledEdition();
    QApplication::setApplicationDisplayName(edition.constants.AppStartTitle);
    glossary::TfMain fMain(edition);
    fMain.show();
    return QApplication::exec();
}
