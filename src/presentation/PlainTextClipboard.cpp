/*
 * Hands a string to the system clipboard through Qt's application object.
 */
#include "presentation/PlainTextClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace glossary {

void copyPlainText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace glossary
