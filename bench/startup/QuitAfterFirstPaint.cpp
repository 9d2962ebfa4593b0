// Linked into the start-up benchmarks only: ends the program's event loop as soon as its
// first top-level window has painted, so that a whole process can be timed from exec to
// the window on screen. The program's own main() is compiled unchanged beside it.
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int KListed = 0;
constexpr int KNotListed = 1;

// Whether the window lists rows in its results view; both the program and the plain reference
// name theirs.
int listedStatus(const QWidget& window) {
#ifdef GLOSSARY_STARTUP_LISTED_VIEW
    const auto* view =
        window.findChild<QAbstractItemView*>(QStringLiteral(GLOSSARY_STARTUP_LISTED_VIEW));
    if (view == nullptr || view->model() == nullptr || view->model()->rowCount() == 0) {
        std::fputs("start-up benchmark: the window was shown without a listed glossary\n", stderr);
        return KNotListed;
    }
#else
    static_cast<void>(window);
#endif
    return KListed;
}

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_quitting && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget->isWindow()) {
                m_quitting = true;
                // After the paint has been flushed, not in the middle of it.
                const QWidget* window = widget;
                QTimer::singleShot(0, this,
                                   [window] { QCoreApplication::exit(listedStatus(*window)); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_quitting = false;
};

void quitAfterFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatcher(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstPaint)
