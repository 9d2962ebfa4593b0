#include "app/Skin.h"

#include "app/SkinStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QResource>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace glossary {

namespace {

// The font held inside the program, if the build put one in. It is held uncompressed, so the
// font database reads it where it lies in the program rather than from a copy on the heap.
int addHeldFont() {
    const QResource held(QStringLiteral(":/font/window-font.ttf"));
    if (!held.isValid()) {
        return -1;
    }
    if (held.compressionAlgorithm() != QResource::NoCompression) {
        return QFontDatabase::addApplicationFont(held.fileName());
    }
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(held.data()), static_cast<qsizetype>(held.size())));
}

QString windowFontFamily() {
    // Looked up among the installed families by name: hasFamily() would first run the name
    // through the system's font substitution rules, a third of a millisecond at every start,
    // and an alias there would only stand for a font without Tahoma's measures.
    const QString tahoma = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(tahoma, Qt::CaseInsensitive)) {
        return tahoma;
    }
    // Where the system has none, the Tahoma-metric font held inside the program.
    const int id = addHeldFont();
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        return families.first();
    }
    return QStringLiteral("DejaVu Sans");
}

QIcon windowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/skin/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

void applySkin(QWidget& window) {
    // The skin draws over one base style on every system, so that rows, boxes and their
    // measures are the same; the native styles of Windows would add their own padding.
    if (qobject_cast<SkinStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new SkinStyle);
    }
    // Tahoma 8 points at 96 dots per inch: 11 pixels high.
    const QString family = windowFontFamily();
    QFont font(family);
    font.setPixelSize(11);
#ifdef Q_OS_WIN
    // Hinted to whole pixels across, Windows sets every glyph a little wider than FreeType
    // does elsewhere, and long captions no longer fit their places.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    // The application's font is the window's too: a line edit lays its text out once in the
    // application's font while it is being made, before it takes its parent's, which would
    // load the system's default font for nothing. Tooltips, windows of their own, keep the
    // font they had.
    QToolTip::setFont(QToolTip::font());
    QApplication::setFont(font);
    window.setFont(font);
    window.setAttribute(Qt::WA_StyledBackground);
    window.setWindowIcon(windowIcon());
}

} // namespace glossary
