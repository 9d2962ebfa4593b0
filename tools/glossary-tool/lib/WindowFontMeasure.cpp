#include "WindowFontMeasure.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QtMath>
#include <memory>

namespace glossary::tool {

namespace {

// Qt's notes about the environment (no runtime folder, no session) are not the tool's to
// print: its output is what its commands say.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// A font engine that needs no display: the tool runs in terminals and build jobs.
bool startFontEngine(QString& problem) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        return true;
    }
    if (QCoreApplication::instance() != nullptr) {
        problem = QStringLiteral("no font engine in this process");
        return false;
    }
    static int argc = 3;
    static char name[] = "glossary-tool";
    static char platformOption[] = "-platform";
#ifdef _WIN32
    // The platform the packages ship beside the tool; it shows nothing unless asked.
    static char platform[] = "windows";
#else
    static char platform[] = "offscreen";
#endif
    static char* argv[] = {name, platformOption, platform, nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
    static const std::unique_ptr<QGuiApplication> Application =
        std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return true;
}

} // namespace

std::optional<WindowFontMeasure> WindowFontMeasure::load(QString& problem) {
    QFile font(QStringLiteral(":/glossary-tool/window-font.ttf"));
    if (!font.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the tool holds no window font (the build had none to put in)");
        return std::nullopt;
    }
    if (!startFontEngine(problem)) {
        return std::nullopt;
    }
    WindowFontMeasure measure(font.readAll());
    if (!measure.m_text.isValid()) {
        problem = QStringLiteral("the window font held in the tool cannot be read");
        return std::nullopt;
    }
    return measure;
}

WindowFontMeasure::WindowFontMeasure(const QByteArray& fontData)
    : m_text(fontData, WindowTextPixelSize, QFont::PreferFullHinting),
      m_title(fontData, AboutTitlePixelSize, QFont::PreferFullHinting) {}

int WindowFontMeasure::widthIn(const QRawFont& font, const QString& text) {
    double width = 0;
    for (const QPointF advance : font.advancesForGlyphIndexes(font.glyphIndexesForString(text))) {
        width += advance.x();
    }
    return qCeil(width);
}

} // namespace glossary::tool
