/*
 * Checks the options panel in both directions: what its boxes show becomes a SearchOptions value,
 * and changes to the boxes come out as signals. The other two tests cover layout, namely the
 * exchange of the two language boxes and the compact arrangement, whose expected geometry comes
 * from a table. The client is never shown; buttons are pressed with click(), which works on
 * enabled widgets without a window.
 */
#include "app/OptionsPanel.h"

#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace glossary {

using test::find;

class OptionsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAreWhatTheBoxesShow() {
        QWidget client;
        OptionsPanel panel(&client);
        // A click toggles, so the checks below also pin the starting state: case sensitivity
        // begins off and is turned on, while searching in the second language begins on and is
        // turned off.
        find<QCheckBox>(panel, "chkCaseSensitive")->click();
        find<QCheckBox>(panel, "chkSearchInLang2")->click();
        panel.setSearchInNotes(true);
        // The order is no box of this panel: the caller passes it in and must find it unchanged in
        // the result.
        const SearchOptions options = panel.options(DisplayOrder::Lang2First);
        QVERIFY(!options.wholeWordsOnly);
        QVERIFY(options.caseSensitive);
        QVERIFY(!options.ignoreAccents);
        QVERIFY(options.searchInLang1);
        QVERIFY(!options.searchInLang2);
        QVERIFY(options.searchInNotes);
        QCOMPARE(options.order, DisplayOrder::Lang2First);
    }

    // Each box has a handler of its own in the window; the program's own changes count too.
    void eachBoxReportsItsOwnChange() {
        QWidget client;
        OptionsPanel panel(&client);
        QSignalSpy accents(&panel, &OptionsPanel::ignoreAccentsToggled);
        QSignalSpy lang1(&panel, &OptionsPanel::searchInLang1Toggled);
        QSignalSpy lang2(&panel, &OptionsPanel::searchInLang2Toggled);
        QSignalSpy interfaceB(&panel, &OptionsPanel::lang2Chosen);
        QSignalSpy interfaceA(&panel, &OptionsPanel::lang1Chosen);
        panel.setIgnoreAccents(true);
        // The first box is already ticked, so setting it to true changes nothing and its count
        // stays 0; the second goes from ticked to unticked and reports once.
        panel.setLanguageBoxes({true, false});
        find<QRadioButton>(panel, "rbIntLang2")->click();
        QCOMPARE(accents.count(), 1);
        QCOMPARE(lang1.count(), 0);
        QCOMPARE(lang2.count(), 1);
        QCOMPARE(interfaceB.count(), 1);
        // Choosing one radio button can switch the other off, and that change must not be reported
        // as a choice of the first language.
        QCOMPARE(interfaceA.count(), 0);
        QVERIFY(!panel.interfaceAChosen());
    }

    void languageBoxesChangePlaces() {
        QWidget client;
        OptionsPanel panel(&client);
        // Both tops are read before the swap, which overwrites them, and are then compared
        // crosswise.
        const int top1 = find<QCheckBox>(panel, "chkSearchInLang1")->y();
        const int top2 = find<QCheckBox>(panel, "chkSearchInLang2")->y();
        panel.swapLanguageBoxes();
        QCOMPARE(find<QCheckBox>(panel, "chkSearchInLang1")->y(), top2);
        QCOMPARE(find<QCheckBox>(panel, "chkSearchInLang2")->y(), top1);
    }

    void compactArrangementFollowsTheSearchInGroup_data() {
        QTest::addColumn<int>("showSearchInGroup");
        QTest::addColumn<int>("languageCount");
        QTest::addColumn<bool>("searchInShown");
        QTest::addColumn<int>("interfaceTop");
        QTest::addColumn<int>("interfaceHeight");
        // With two languages the interface group ends at 101 either way: 58 + 43 below the
        // search-in group, or 10 + 91 when it moves up into the free place. With one language it
        // ends at 80, which is 21 less.
        QTest::newRow("search-in group shown") << 1 << 2 << true << 58 << 43;
        QTest::newRow("one language, no group") << 0 << 1 << false << 10 << 70;
        QTest::newRow("two languages, no group") << 0 << 2 << false << 10 << 91;
    }

    void compactArrangementFollowsTheSearchInGroup() {
        QFETCH(int, showSearchInGroup);
        QFETCH(int, languageCount);
        EditionConstants constants;
        // The table holds plain ints from 0 to 2, so narrowing them to a byte loses nothing.
        constants.ShowSearchInGroup = static_cast<std::uint8_t>(showSearchInGroup);
        constants.LanguageCount = static_cast<std::uint8_t>(languageCount);
        QWidget client;
        OptionsPanel panel(&client);
        panel.arrangeCompact(constants);
        auto* searchIn = find<QGroupBox>(panel, "gbSearchIn");
        auto* interfaceGroup = find<QGroupBox>(panel, "gbInterface");
        // isHidden tells whether the group itself was hidden; isVisible would be false in every
        // row, as the client is never shown.
        QTEST(!searchIn->isHidden(), "searchInShown");
        // A hidden widget keeps its geometry, so the left edges can be compared even in the rows
        // without the search-in group.
        QCOMPARE(interfaceGroup->x(), searchIn->x());
        QTEST(interfaceGroup->y(), "interfaceTop");
        QTEST(interfaceGroup->height(), "interfaceHeight");
    }
};

} // namespace glossary

QTEST_MAIN(glossary::OptionsPanelTest)
#include "OptionsPanelTest.moc"
