#include "app/MainWindow.h"

#include <QtTest>

namespace glossary {

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionIsTheEditionTitleInInterfaceA() {
        Edition edition;
        edition.constants.AppTitleIntA = QStringLiteral("Glossario di prova [IT-EN]");
        TfMain window(edition);
        QCOMPARE(window.objectName(), QStringLiteral("fMain"));
        QCOMPARE(window.windowTitle(), edition.constants.AppTitleIntA);
    }
};

} // namespace glossary

QTEST_MAIN(glossary::MainWindowTest)
#include "MainWindowTest.moc"
