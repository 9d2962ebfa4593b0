// The window of every edition the project ships, read against the edition's own source
// (glossary.tsv): what a publisher wrote is what a user finds.

#include "GlossarySourceFile.h"
#include "ShippedEditions.h"
#include "WindowDriver.h"

#include <QCheckBox>
#include <QStringList>
#include <QtTest>
#include <utility>

Q_DECLARE_METATYPE(const glossary::Edition*)

using namespace Qt::Literals::StringLiterals;

namespace glossary {

namespace {

using test::find;
using test::SourcePair;
using test::WindowDriver;

// What a reader of each of the shipped languages expects "Ignore accents" to take as the plain
// letter: a search typed without the marks finds the term written with them.
const std::vector<std::pair<QChar, QString>>& plainSpellings() {
    static const std::vector<std::pair<QChar, QString>> Table = {
        {u'à', u"a"_qs}, {u'á', u"a"_qs}, {u'â', u"a"_qs}, {u'ä', u"a"_qs},  {u'ç', u"c"_qs},
        {u'è', u"e"_qs}, {u'é', u"e"_qs}, {u'ê', u"e"_qs}, {u'ë', u"e"_qs},  {u'ì', u"i"_qs},
        {u'í', u"i"_qs}, {u'î', u"i"_qs}, {u'ï', u"i"_qs}, {u'ñ', u"n"_qs},  {u'ò', u"o"_qs},
        {u'ó', u"o"_qs}, {u'ô', u"o"_qs}, {u'ö', u"o"_qs}, {u'ù', u"u"_qs},  {u'ú', u"u"_qs},
        {u'û', u"u"_qs}, {u'ü', u"u"_qs}, {u'ÿ', u"y"_qs}, {u'ß', u"ss"_qs}, {u'Ä', u"A"_qs},
        {u'Ö', u"O"_qs}, {u'Ü', u"U"_qs}, {u'É', u"E"_qs}, {u'È', u"E"_qs},  {u'À', u"A"_qs},
    };
    return Table;
}

// The term with every marked letter of the table written plainly; empty when it has none.
QString plainSpelling(const QString& term) {
    QString plain;
    bool changed = false;
    for (const QChar letter : term) {
        const auto& table = plainSpellings();
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const auto& row) { return row.first == letter; });
        changed = changed || found != table.end();
        plain += found != table.end() ? found->second : QString(letter);
    }
    return changed ? plain : QString();
}

void setOption(const TfMain& window, const char* name, bool on) {
    auto* box = find<QCheckBox>(window, name);
    if (box->isChecked() != on) {
        box->click();
    }
}

// Both languages searched, by parts of words, whatever the edition starts with.
void searchEverywhere(const TfMain& window, bool ignoreAccents) {
    setOption(window, "chkSearchInLang1", true);
    setOption(window, "chkSearchInLang2", true);
    setOption(window, "chkWholeWordsOnly", false);
    setOption(window, "chkCaseSensitive", false);
    if (ignoreAccents || find<QCheckBox>(window, "chkIgnoreAccents")->isVisible()) {
        setOption(window, "chkIgnoreAccents", ignoreAccents);
    }
}

// The list's row that shows the pair, in either display order; -1 when none does.
int rowShowing(const WindowDriver& w, const SourcePair& pair) {
    for (int row = 0; row < w.rows(); ++row) {
        const QString first = w.cell(row, 0);
        const QString second = w.cell(row, 1);
        if ((first == pair.lang1 && second == pair.lang2) ||
            (first == pair.lang2 && second == pair.lang1)) {
            return row;
        }
    }
    return -1;
}

} // namespace

class ShippedEditionWindowTest : public QObject {
    Q_OBJECT

    static void addEditionRows() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("folder");
        for (const test::ShippedEdition& shipped : test::shippedEditions()) {
            QTest::newRow(qPrintable(shipped.name)) << &shipped.edition() << shipped.folder;
        }
    }

private slots:
    void startsWithEveryPair_data() { addEditionRows(); }
    void startsWithEveryPair() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, folder);
        const std::vector<SourcePair> pairs = test::readSourcePairs(folder);
        const WindowDriver w(*edition);
        QCOMPARE(w.rows(), static_cast<int>(pairs.size()));
        for (const SourcePair& pair : pairs) {
            QVERIFY2(rowShowing(w, pair) >= 0, qPrintable(pair.lang1 + u" – "_qs + pair.lang2));
        }
    }

    void titleFollowsTheInterface_data() { addEditionRows(); }
    void titleFollowsTheInterface() {
        QFETCH(const Edition*, edition);
        const WindowDriver w(*edition);
        test::switchInterface(w.window, true);
        QCOMPARE(w.window.windowTitle(), edition->constants.AppTitleIntB);
        test::switchInterface(w.window, false);
        QCOMPARE(w.window.windowTitle(), edition->constants.AppTitleIntA);
    }

    // Every term, in either language, finds its own pair.
    void findsEveryTerm_data() { addEditionRows(); }
    void findsEveryTerm() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, folder);
        const WindowDriver w(*edition);
        searchEverywhere(w.window, false);
        const int shortest = edition->constants.MinSearchLength;
        for (const SourcePair& pair : test::readSourcePairs(folder)) {
            for (const QString& term : {pair.lang1, pair.lang2}) {
                if (term.size() < shortest) {
                    continue;
                }
                w.search(term);
                QVERIFY2(rowShowing(w, pair) >= 0, qPrintable(term));
            }
        }
    }

    // A term written with marked letters is found from its plain spelling with accents ignored.
    void ignoringAccentsFindsMarkedLetters_data() { addEditionRows(); }
    void ignoringAccentsFindsMarkedLetters() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, folder);
        if (edition->constants.OfferIgnoreAccents == 0) {
            QSKIP("this edition does not offer to ignore accents");
        }
        const WindowDriver w(*edition);
        searchEverywhere(w.window, true);
        int marked = 0;
        for (const SourcePair& pair : test::readSourcePairs(folder)) {
            for (const QString& term : {pair.lang1, pair.lang2}) {
                const QString plain = plainSpelling(term);
                if (plain.isEmpty()) {
                    continue;
                }
                ++marked;
                w.search(plain.left(edition->constants.SearchTextMaxLength));
                QVERIFY2(rowShowing(w, pair) >= 0, qPrintable(plain + u" for "_qs + term));
            }
        }
        if (marked == 0) {
            QSKIP("no term of this edition has a marked letter");
        }
    }

    // The notes pane shows each pair's notes as the publisher wrote them.
    void showsEachPairsNotes_data() { addEditionRows(); }
    void showsEachPairsNotes() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, folder);
        if (edition->constants.HasNotes == 0) {
            QSKIP("this edition has no notes");
        }
        const WindowDriver w(*edition);
        for (const SourcePair& pair : test::readSourcePairs(folder)) {
            const int row = rowShowing(w, pair);
            QVERIFY(row >= 0);
            w.select(row);
            QCOMPARE(w.notes()->toPlainText(), pair.notes);
        }
    }
};

} // namespace glossary

QTEST_MAIN(glossary::ShippedEditionWindowTest)
#include "ShippedEditionWindowTest.moc"
