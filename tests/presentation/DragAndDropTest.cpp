/*
 * Checks both ends of text drag and drop, and the cut made to dropped text. The drop side sends
 * drag events to a QLineEdit watched by a TextDropTarget and reads the target's text and signal;
 * the drag side lets a TextDragSource start a drag and inspects what was offered. The length rule
 * is tested apart from both, by calling droppedSearchText directly.
 */
#include "WindowTestSupport.h"
#include "presentation/TextDragSource.h"
#include "presentation/TextDropTarget.h"
#include "text/DroppedSearchText.h"

#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <utility>

namespace glossary {

namespace {

// The limit counts UTF-16 units, not visible characters. The expected values below are written for
// 40, so changing it means changing them too.
constexpr int SearchTextMaxLength = 40;

// Calls Seen whenever an object is made a child of the watched one.
class ChildAddedSpy : public QObject {
public:
    ChildAddedSpy(QObject& watched, std::function<void()> seen) : m_seen(std::move(seen)) {
        // The watched object must outlive the period being observed; the spy is only a filter on
        // it and doesn't own it.
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ChildAdded while the child is still being constructed, so the callback should
        // look at other state and not at the child.
        if (event->type() == QEvent::ChildAdded) {
            m_seen();
        }
        // The base filter returns false, so the watched object still gets its event.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_seen;
};

} // namespace

class DragAndDropTest : public QObject {
    Q_OBJECT

private slots:
    void dropKeepsTheFirstFortyUnits_data() {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("kept");
        const QString fifty = QStringLiteral("abcdefghij").repeated(5);
        QTest::newRow("fifty characters") << fifty << fifty.first(40);
        QTest::newRow("shorter stays whole") << QStringLiteral("rele") << QStringLiteral("rele");
        // Nothing is trimmed before the cut: three spaces and 37 letters make up the 40 units
        // kept.
        const QString spaced = QStringLiteral("   ") + fifty;
        QTest::newRow("leading spaces count") << spaced << spaced.first(40);
        QTest::newRow("line breaks stay") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
        // The clef lies outside the basic plane and takes two units, a surrogate pair.
        const QString clef = QStringLiteral("\U0001D11E");
        // The pair fills units 40 and 41, so a plain cut at 40 would keep half a character. The
        // whole pair goes and 39 units remain.
        const QString across = QString(39, u'x') + clef + QStringLiteral("tail");
        QTest::newRow("pair across the cut stays whole") << across << QString(39, u'x');
        // Here the pair fills units 39 and 40 and just fits, so it stays.
        const QString before = QString(38, u'x') + clef + QStringLiteral("tail");
        QTest::newRow("pair before the cut is kept") << before << QString(38, u'x') + clef;
    }

    void dropKeepsTheFirstFortyUnits() {
        QFETCH(QString, dropped);
        QFETCH(QString, kept);
        QCOMPARE(droppedSearchText(dropped, SearchTextMaxLength), kept);
    }

    void dropTargetTakesCopyAndLinkButNotMoveOnly_data() {
        QTest::addColumn<int>("offered");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("action");
        QTest::newRow("copy") << int(Qt::CopyAction) << true << int(Qt::CopyAction);
        QTest::newRow("link") << int(Qt::LinkAction) << true << int(Qt::LinkAction);
        // When copy and move are both offered the target must settle on copy, so that the source
        // isn't told to delete its text.
        QTest::newRow("copy or move")
            << int(Qt::CopyAction | Qt::MoveAction) << true << int(Qt::CopyAction);
        // The action in this row is only a filler, as the test compares it for accepted drags
        // alone.
        QTest::newRow("move only") << int(Qt::MoveAction) << false << int(Qt::IgnoreAction);
    }

    void dropTargetTakesCopyAndLinkButNotMoveOnly() {
        QFETCH(int, offered);
        QFETCH(bool, taken);
        QFETCH(int, action);
        QLineEdit edit;
        TextDropTarget target(&edit, nullptr);
        QSignalSpy dropped(&target, &TextDropTarget::dropped);

        QMimeData data;
        data.setText(QStringLiteral("trasformatore"));
        // The enter event is sent by hand so that its accepted flag and chosen action can be read
        // afterwards.
        QDragEnterEvent enter(QPoint(5, 5), Qt::DropActions(offered), &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        if (taken) {
            QCOMPARE(int(enter.dropAction()), action);
        }
        QCOMPARE(test::dropText(edit, QStringLiteral("trasformatore"), Qt::DropActions(offered)),
                 taken);
        // A refused drop must leave no trace: no signal and no stored text.
        QCOMPARE(dropped.count(), taken ? 1 : 0);
        QCOMPARE(target.text(), taken ? QStringLiteral("trasformatore") : QString());
    }

    void dropTargetLeavesTheBoxToItsOwner() {
        QLineEdit edit(QStringLiteral("typed"));
        TextDropTarget target(&edit, nullptr);
        // The drop counts as taken although the box doesn't change. The target keeps the text for
        // its owner, and the line edit's own drop handling must not insert it.
        QVERIFY(test::dropText(edit, QStringLiteral("dropped"), Qt::CopyAction));
        QCOMPARE(target.text(), QStringLiteral("dropped"));
        QCOMPARE(edit.text(), QStringLiteral("typed"));
    }

    void dropTargetRefusesDataWithoutText() {
        QLineEdit edit;
        TextDropTarget target(&edit, nullptr);
        QMimeData data;
        data.setData(QStringLiteral("application/octet-stream"), QByteArray("x"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &enter);
        QVERIFY(!enter.isAccepted());
    }

    void dragSourceOffersItsTextAsCopyOnlyAndIsEmptiedAfter() {
        QWidget origin;
        TextDragSource source(&origin, nullptr);
        // The drag is made as a child of its origin, while the source holds the text.
        QString sourceTextDuringDrag;
        // The text has to be read in the middle of drag(), since the source is empty again once
        // the call returns.
        const ChildAddedSpy spy(origin, [&] { sourceTextDuringDrag = source.text(); });
        source.drag(QStringLiteral("interruttore "));
        const QList<test::OfferedDrag> offered = test::offeredDrags(origin);
        QCOMPARE(offered.size(), 1);
        // The trailing space must survive, so the source may not trim what it offers.
        QCOMPARE(offered[0].text, QStringLiteral("interruttore "));
        QCOMPARE(offered[0].actions, Qt::DropActions(Qt::CopyAction));
        QCOMPARE(sourceTextDuringDrag, QStringLiteral("interruttore "));
        QVERIFY(source.text().isEmpty());
    }
};

} // namespace glossary

QTEST_MAIN(glossary::DragAndDropTest)
#include "DragAndDropTest.moc"
