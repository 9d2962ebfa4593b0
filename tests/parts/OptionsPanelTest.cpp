#include "app/OptionsPanel.h"

#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace glossary {

using test::Find;

class OptionsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAreWhatTheBoxesShow() {
        QWidget client;
        OptionsPanel panel(&client);
        Find<QCheckBox>(panel, "chkCaseSensitive")->click();
        Find<QCheckBox>(panel, "chkSearchInLang2")->click();
        panel.setSearchInNotes(true);
        const SearchOptions options = panel.options(DisplayOrder::Lang2First);
        QVERIFY(!options.WholeWordsOnly);
        QVERIFY(options.CaseSensitive);
        QVERIFY(!options.IgnoreAccents);
        QVERIFY(options.SearchInLang1);
        QVERIFY(!options.SearchInLang2);
        QVERIFY(options.SearchInNotes);
        QCOMPARE(options.Order, DisplayOrder::Lang2First);
    }

    // Each box has a handler of its own in the window; the program's own changes count too.
    void eachBoxReportsItsOwnChange() {
        QWidget client;
        OptionsPanel panel(&client);
        QSignalSpy accents(&panel, &OptionsPanel::ignoreAccentsToggled);
        QSignalSpy lang1(&panel, &OptionsPanel::searchInLang1Toggled);
        QSignalSpy lang2(&panel, &OptionsPanel::searchInLang2Toggled);
        QSignalSpy interfaceB(&panel, &OptionsPanel::intLang2Chosen);
        QSignalSpy interfaceA(&panel, &OptionsPanel::intLang1Chosen);
        panel.setIgnoreAccents(true);
        panel.setLanguageBoxes({true, false});
        Find<QRadioButton>(panel, "rbIntLang2")->click();
        QCOMPARE(accents.count(), 1);
        QCOMPARE(lang1.count(), 0);
        QCOMPARE(lang2.count(), 1);
        QCOMPARE(interfaceB.count(), 1);
        QCOMPARE(interfaceA.count(), 0);
        QVERIFY(!panel.interfaceAChosen());
    }

    void languageBoxesChangePlaces() {
        QWidget client;
        OptionsPanel panel(&client);
        const int top1 = Find<QCheckBox>(panel, "chkSearchInLang1")->y();
        const int top2 = Find<QCheckBox>(panel, "chkSearchInLang2")->y();
        panel.swapLanguageBoxes();
        QCOMPARE(Find<QCheckBox>(panel, "chkSearchInLang1")->y(), top2);
        QCOMPARE(Find<QCheckBox>(panel, "chkSearchInLang2")->y(), top1);
    }

    void compactArrangementFollowsTheSearchInGroup_data() {
        QTest::addColumn<int>("showSearchInGroup");
        QTest::addColumn<int>("languageCount");
        QTest::addColumn<bool>("searchInShown");
        QTest::addColumn<int>("interfaceTop");
        QTest::addColumn<int>("interfaceHeight");
        QTest::newRow("search-in group shown") << 1 << 2 << true << 58 << 43;
        QTest::newRow("one language, no group") << 0 << 1 << false << 10 << 70;
        QTest::newRow("two languages, no group") << 0 << 2 << false << 10 << 91;
    }

    void compactArrangementFollowsTheSearchInGroup() {
        QFETCH(int, showSearchInGroup);
        QFETCH(int, languageCount);
        EditionConstants constants;
        constants.ShowSearchInGroup = static_cast<std::uint8_t>(showSearchInGroup);
        constants.LanguageCount = static_cast<std::uint8_t>(languageCount);
        QWidget client;
        OptionsPanel panel(&client);
        panel.arrangeCompact(constants);
        auto* searchIn = Find<QGroupBox>(panel, "gbSearchIn");
        auto* interfaceGroup = Find<QGroupBox>(panel, "gbInterface");
        QTEST(!searchIn->isHidden(), "searchInShown");
        QCOMPARE(interfaceGroup->x(), searchIn->x());
        QTEST(interfaceGroup->y(), "interfaceTop");
        QTEST(interfaceGroup->height(), "interfaceHeight");
    }
};

} // namespace glossary

QTEST_MAIN(glossary::OptionsPanelTest)
#include "OptionsPanelTest.moc"
