#include "presentation/PlainTextClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace glossary {

void CopyPlainText(const QString& Text) {
    QGuiApplication::clipboard()->setText(Text);
}

} // namespace glossary
