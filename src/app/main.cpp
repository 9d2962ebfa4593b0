#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The edition's data is compiled in once the data-preparation tool lands.
    static const glossary::Edition edition{};
    glossary::TfMain fMain(edition);
    fMain.show();
    return QApplication::exec();
}
