// The window under hostile input (huge, binary, malformed and exotic texts) and under long
// random use. After every step the window must be idle and consistent (WindowProbe::Check).
#include "TestEditions.h"
#include "WindowProbe.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>

namespace glossary {

using test::find;
using test::MessageBoxWatcher;
using test::WindowDriver;
using test::WindowProbe;

namespace {

// Offers Text to the search box as a drag from another program, at its centre.
void dropAt(QWidget& target, const QString& text) {
    test::dropText(target, text, Qt::CopyAction, target.rect().center());
}

// Types Text key by key; characters without a key of their own on a US keyboard arrive as
// the text of a key event, as an input method would deliver them.
void typeText(QWidget* target, const QString& text) {
    // The loop goes by UTF-16 code unit, so a character outside the basic plane arrives as two key
    // events: U+1F50B comes as 0xD83D, then 0xDD0B.
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// Appends whole pieces until the text is long enough, then cuts the surplus: 13 characters to a
// length of 100 make 8 copies, 104 characters, cut to 100. The piece must not be empty, or the
// loop would never end.
QString repeated(const QString& piece, qsizetype length) {
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    return text.left(length);
}

// Texts no user would type but any program could drop or paste.
struct HostileText {
    const char* name;
    QString text;
};

// The explicit lengths make fromUtf16 take that many code units instead of stopping at the first
// NUL; the text with NULs inside has 17. The reversed surrogates are written as two literals
// because "cd" straight after \xD83D would be read as more hex digits of the escape.
QList<HostileText> hostileTexts() {
    return {
        {"one megabyte", repeated(QStringLiteral("trasformatore "), 1 << 20)},
        {"NUL characters", QString::fromUtf16(u"cav\0o\0\0 elettrico", 17)},
        {"control characters", QString::fromUtf16(u"\x01\x02\t\r\n\x1B[31mrel\u00E8\x7F\x08")},
        {"lone high surrogate", QString::fromUtf16(u"mot\xD800ore", 7)},
        {"lone low surrogate", QString::fromUtf16(u"\xDC00\xDC01 cavo", 7)},
        {"surrogates reversed", QString::fromUtf16(u"ab\xDE00\xD83D"
                                                   u"cd",
                                                   6)},
        {"right to left", QString::fromUtf16(u"\u202Ecavo\u202C \u05E9\u05DC\u05D5\u05DD "
                                             u"\u0645\u0631\u062D\u0628\u0627")},
        {"emoji", QString::fromUtf16(u"\U0001F50B batteria \U0001F468\u200D\U0001F469\u200D"
                                     u"\U0001F467 \u26A1\uFE0F")},
        {"regular expression", QStringLiteral(".*+?^$()[]{}|\\ (a|b)* [^x] \\d+ $1 (?=x)")},
        {"format specifiers", QStringLiteral("%s%d%n%1%2 {0} ${x} %%")},
        {"wildcards", QStringLiteral("*tore* ?avo [a-z]")},
        {"only spaces", QStringLiteral("                                        ")},
        {"combining marks", QString::fromUtf16(u"ca\u0300\u0301\u0302vo")},
        {"noncharacters", QString::fromUtf16(u"\uFFFE\uFFFF\uFDD0cavo")},
    };
}

// One random user action: its description, for the replay list, and what it does.
struct Action {
    QString description;
    // Run after next() has returned, so it holds copies of the values drawn; it also uses the
    // RandomUser, which must still exist.
    std::function<void()> perform;
};

// Performs seeded random user actions on a window; see HostileWindowTest::longRandomUse.
class RandomUser {
public:
    // Keeps a reference to the driver, which must outlive this object.
    RandomUser(const WindowDriver& driver, quint32 seed) : m_driver(driver), m_random(seed) {}

    // All random draws happen here, not in perform, so the description already tells exactly what
    // will be done. One seed gives the same sequence as long as the window answers alike, since
    // the row count bounds one of the draws.
    Action next() {
        // The cases set the weights: typing has 3 chances in 16, and 14 and 15 both fall to the
        // default, which waits.
        switch (m_random.bounded(16)) {
        case 0:
        case 1:
        case 2: {
            // One to four characters.
            const QString text = randomText(1 + m_random.bounded(4));
            return {QStringLiteral("type \"%1\"").arg(text), [=, this] {
                        typeText(m_driver.searchBox(), text);
                    }};
        }
        case 3:
            return {QStringLiteral("backspace"), [this] {
                        QTest::keyClick(m_driver.searchBox(), Qt::Key_Backspace);
                    }};
        case 4:
            return {QStringLiteral("clear the box"), [this] {
                        m_driver.searchBox()->clear();
                    }};
        case 5:
            return {QStringLiteral("Enter"), [this] {
                        QTest::keyClick(m_driver.searchBox(), Qt::Key_Return);
                    }};
        case 6:
            return {QStringLiteral("search button"), [this] {
                        find<QPushButton>(m_driver.window, "btnSearch1")->click();
                    }};
        case 7:
            return clickOne({"chkWholeWordsOnly", "chkCaseSensitive", "chkIgnoreAccents",
                             "chkSearchInLang1", "chkSearchInLang2"});
        case 8:
            return clickOne({"rbDisplayOrder1", "rbDisplayOrder2"});
        case 9:
            return clickOne({"rbIntLang1", "rbIntLang2"});
        case 10: {
            // Needs at least one row, which WindowProbe demands after every action. The row stays
            // valid because the action is performed before anything else changes the list.
            const int row = static_cast<int>(m_random.bounded(m_driver.rows()));
            return {QStringLiteral("select row %1").arg(row), [=, this] {
                        QTreeView* list = m_driver.list();
                        list->setCurrentIndex(list->model()->index(row, 0));
                    }};
        }
        case 11:
            return {QStringLiteral("copy the row"), [this] {
                        QTest::keySequence(m_driver.list(), QKeySequence::Copy);
                    }};
        case 12: {
            // 0 to 59 characters, so an empty drop can occur too.
            const QString text = randomText(m_random.bounded(60));
            return {QStringLiteral("drop \"%1\"").arg(text), [=, this] {
                        dropAt(*m_driver.searchBox(), text);
                    }};
        }
        case 13:
            // Toggles the panel by its state when the action runs: an open one is closed, a closed
            // one opened.
            return {QStringLiteral("about panel"), [this] {
                        // The panel on its bare corner: its centre lies under a label.
                        if (test::aboutPanelShown(m_driver.window)) {
                            QTest::mouseClick(find(m_driver.window, "pAbout"), Qt::LeftButton, {},
                                              QPoint(5, 5));
                        } else {
                            QTest::mouseClick(find(m_driver.window, "imgInfo"), Qt::LeftButton);
                        }
                    }};
        default:
            return {QStringLiteral("let the timers run"), [] {
                        // Longer than the 1 ms set in init(), and qWait handles events, so the
                        // window's timers get a chance to fire.
                        QTest::qWait(3);
                    }};
        }
    }

private:
    Action clickOne(std::initializer_list<const char*> names) {
        // Only the pointer is kept for the action. It stays valid after the initializer list is
        // gone because it points to a string literal.
        const char* name = *(names.begin() + m_random.bounded(static_cast<int>(names.size())));
        return {QStringLiteral("click %1").arg(QLatin1String(name)), [=, this] {
                    auto* button = find<QAbstractButton>(m_driver.window, name);
                    // A user cannot click a hidden button, so the action then does nothing, though
                    // it still counts as one.
                    if (!button->isHidden()) {
                        button->click();
                    }
                }};
    }

    // Draws single code units, so the two halves of the emoji at the end of Pieces are picked
    // separately and lone surrogates turn up. The space stands there twice and comes twice as
    // often as a letter.
    QString randomText(quint32 length) {
        static const QString Pieces =
            QString::fromUtf16(u"abcdefghilmnoprstuvz  "
                               u"AEIOU\u00E8\u00E0\u00F9\u00E9\u00F2.*?()[]\\'-/\u00A0\U0001F50B");
        QString text;
        for (quint32 k = 0; k < length; ++k) {
            text += Pieces.at(m_random.bounded(static_cast<int>(Pieces.size())));
        }
        return text;
    }

    const WindowDriver& m_driver;
    // Each draw advances it, so adding, removing or reordering draws changes what an old seed
    // replays.
    QRandomGenerator m_random;
};

// An unset, non-numeric or too large value leaves given false and a random seed is used. A given 0
// is a valid seed.
quint32 seedFromEnvironment() {
    bool given = false;
    const quint32 seed = qEnvironmentVariable("GLOSSARY_RANDOM_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::global()->generate();
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every hostile
// text starts with a fresh window.
class HostileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The timers of the window would make a long run crawl; shortened, they still fire
        // in between the actions as they would for a user.
        m_driver = std::make_unique<WindowDriver>(editions::itEnEdition());
        find<QTimer>(m_driver->window, "timerListViewSearch")->setInterval(1);
        find<QTimer>(m_driver->window, "timerFirstLetterSearch")->setInterval(1);
        // Must be made while the list still shows the whole glossary in language 1 order, as the
        // probe takes its pairs from the rows it finds now.
        m_probe = std::make_unique<WindowProbe>(*m_driver);
        // Makes sure the probe has read the full glossary, since all later row checks rely on its
        // set of pairs.
        QCOMPARE(m_probe->pairCount(), 319);
    }

    void cleanup() {
        // The probe refers to the driver, so it goes first.
        m_probe.reset();
        m_driver.reset();
    }

    void hostileTextsSearchedAndDropped_data() {
        QTest::addColumn<QString>("text");
        for (const HostileText& hostile : hostileTexts()) {
            QTest::newRow(hostile.name) << hostile.text;
        }
    }

    // The same text enters in three ways, set directly, dropped and pasted, and the window must be
    // consistent after each.
    void hostileTextsSearchedAndDropped() {
        QFETCH(QString, text);
        // Stays in scope to the end of the test, so that it covers message boxes from any of the
        // searches.
        const MessageBoxWatcher boxes;
        const int limit = editions::itEnEdition().constants.SearchTextMaxLength;

        m_driver->searchBox()->setText(text);
        // Texts shorter than the limit stay whole, hence "at most"; the one-megabyte text has
        // 1,048,576 characters and must be cut.
        QVERIFY(m_driver->searchBox()->text().size() <= limit);
        QTest::keyClick(m_driver->searchBox(), Qt::Key_Return);
        // A plain comparison: the window must already be in order when the key click returns.
        QCOMPARE(m_probe->check(), QString());

        dropAt(*m_driver->searchBox(), text);
        QCOMPARE(m_probe->check(), QString());

        QGuiApplication::clipboard()->setText(text);
        // Emptied first, so the paste has room and the box does not keep text from the drop.
        m_driver->searchBox()->clear();
        QTest::keySequence(m_driver->searchBox(), QKeySequence::Paste);
        QVERIFY(m_driver->searchBox()->text().size() <= limit);
        QTest::keyClick(m_driver->searchBox(), Qt::Key_Return);
        // Retries while events are handled, so timers started by the paste can finish before the
        // check has to pass.
        QTRY_COMPARE(m_probe->check(), QString());

        // And the window still finds what it should.
        m_driver->searchBox()->setText(QStringLiteral("accumulatore"));
        QTest::keyClick(m_driver->searchBox(), Qt::Key_Return);
        // An exact count, so a window that merely survived but lost its search would fail.
        QCOMPARE(m_driver->label(), QStringLiteral("2 concordanze"));
        QCOMPARE(m_probe->check(), QString());
    }

    void typingStopsAtTheSearchLimit() {
        const int limit = editions::itEnEdition().constants.SearchTextMaxLength;
        QTest::keyClicks(m_driver->searchBox(), repeated(QStringLiteral("accumulatore "), 100));
        // Both texts repeat the same piece, so the box must hold exactly the first limit
        // characters of the 100 typed. This works only for a limit of 100 or less.
        QCOMPARE(m_driver->searchBox()->text(), repeated(QStringLiteral("accumulatore "), limit));
        QTRY_COMPARE(m_probe->check(), QString());
        const MessageBoxWatcher boxes;
        QTest::keyClick(m_driver->searchBox(), Qt::Key_Return);
        QCOMPARE(m_probe->check(), QString());
    }

    void regularExpressionCharactersAreTakenLiterally() {
        // "(" occurs in no term of this edition, so a literal search has no match, while a
        // pattern reading would match everything.
        m_driver->searchBox()->setText(QStringLiteral(".*("));
        QTest::keyClick(m_driver->searchBox(), Qt::Key_Return);
        QCOMPARE(m_driver->label(), QStringLiteral("Nessuna concordanza per \".*(\""));
        // A search without a match leaves the full list in place. The probe asks the same for any
        // label that does not start with a number, while "2 concordanze" must stand over exactly 2
        // rows.
        QVERIFY(m_driver->wholeGlossaryShown());
        QCOMPARE(m_probe->check(), QString());
    }

    // The short session that scripts/valgrind-window.sh runs under memcheck: searches, an
    // interface switch, the about panel, and closing the window.
    void scriptedSession() {
        const MessageBoxWatcher boxes;
        for (const char* text : {"accumulatore", "ab", "tore", "zzzz"}) {
            m_driver->searchBox()->setText(QLatin1String(text));
            QTest::keyClick(m_driver->searchBox(), Qt::Key_Return);
            QTRY_COMPARE(m_probe->check(), QString());
        }
        find<QRadioButton>(m_driver->window, "rbIntLang2")->click();
        find<QRadioButton>(m_driver->window, "rbDisplayOrder2")->click();
        QTest::keyClicks(m_driver->searchBox(), QStringLiteral("bat"));
        // No Enter was pressed, so this waits for whatever the typing itself set going.
        QTRY_COMPARE(m_probe->check(), QString());
        QTest::mouseClick(find(m_driver->window, "imgInfo"), Qt::LeftButton);
        QVERIFY(test::aboutPanelShown(m_driver->window));
        // On the panel's bare corner: its centre lies under the description.
        QTest::mouseClick(find(m_driver->window, "pAbout"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!test::aboutPanelShown(m_driver->window));
        // With the panel closed, the probe also requires the working controls to be enabled again.
        QCOMPARE(m_probe->check(), QString());
        // close() returns true only if the window accepted it; the object itself lives on until
        // cleanup().
        QVERIFY(m_driver->window.close());
    }

    // A seeded run of random user actions with the checks after each. GLOSSARY_RANDOM_SEED
    // replays a run; GLOSSARY_RANDOM_ACTIONS and GLOSSARY_RANDOM_SECONDS bound it.
    void longRandomUse() {
        const quint32 seed = seedFromEnvironment();
        // The Qt call gives 0 for an unset or unreadable variable, so these and negative values
        // fall back to the default.
        const int actions = qEnvironmentVariableIntValue("GLOSSARY_RANDOM_ACTIONS") > 0
                                ? qEnvironmentVariableIntValue("GLOSSARY_RANDOM_ACTIONS")
                                : 10000;
        const int seconds = qEnvironmentVariableIntValue("GLOSSARY_RANDOM_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("GLOSSARY_RANDOM_SECONDS")
                                : 600;
        const MessageBoxWatcher boxes;
        RandomUser user(*m_driver, seed);
        QStringList done;
        QElapsedTimer clock;
        clock.start();
        // The time is looked at only between actions, so the last one may run past the limit.
        // 1000LL makes the product 64-bit, which keeps a large number of seconds from overflowing.
        for (int k = 0; k < actions && clock.elapsed() < 1000LL * seconds; ++k) {
            Action action = user.next();
            // Noted before the action runs, so the list printed on a failure ends with the action
            // that caused it.
            done << action.description;
            action.perform();
            const QString problem = m_probe->check();
            if (!problem.isEmpty()) {
                // k counts from 0, so a failure at k = 41 prints 42 actions, and the replay stops
                // right after the failing one.
                qWarning().noquote() << "replay with GLOSSARY_RANDOM_SEED=" + QString::number(seed)
                                     << "GLOSSARY_RANDOM_ACTIONS=" + QString::number(k + 1)
                                     << "\nactions:\n  " + done.join(QStringLiteral("\n  "));
                // The last two texts go in with a single arg call, so a "%" sequence in the
                // description cannot be taken for the place of the problem text.
                QFAIL(qPrintable(QStringLiteral("after action %1 (%2): %3")
                                     .arg(k + 1)
                                     .arg(action.description, problem)));
            }
        }
        // Reached only when no check failed, as QFAIL leaves the function. The count can be below
        // the number asked for if time ran out; the seed is printed so that a good run can be
        // repeated too.
        qInfo().noquote() << QStringLiteral("random use: %1 actions in %2 s, seed %3, %4 message "
                                            "boxes dismissed")
                                 .arg(done.size())
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(seed)
                                 .arg(boxes.count());
    }

private:
    std::unique_ptr<WindowDriver> m_driver;
    // Declared after the driver, so it is also destroyed before it.
    std::unique_ptr<WindowProbe> m_probe;
};

} // namespace glossary

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(glossary::HostileWindowTest)
#include "HostileWindowTest.moc"
