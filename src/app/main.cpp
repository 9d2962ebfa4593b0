#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const glossary::Edition& edition = glossary::editions::compiledEdition();
    QApplication::setApplicationDisplayName(edition.constants.AppStartTitle);
    glossary::TfMain fMain(edition);
    fMain.show();
    return QApplication::exec();
}
