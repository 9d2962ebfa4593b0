#include "presentation/TextDragSource.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>
#include <utility>

namespace glossary {

namespace {

void runPlatformDrag(QDrag& drag, Qt::DropActions actions) {
    drag.exec(actions);
}

// Empties the source's text when the drag is over, however it ends.
class TextReset {
public:
    explicit TextReset(QString& text) : m_text(text) {}
    ~TextReset() { m_text.clear(); }
    TextReset(const TextReset&) = delete;
    TextReset& operator=(const TextReset&) = delete;

private:
    QString& m_text;
};

} // namespace

TextDragSource::TextDragSource(QWidget* dragOrigin, QObject* parent)
    : QObject(parent), m_origin(dragOrigin), m_dragLoop(runPlatformDrag) {}

void TextDragSource::setDragLoop(DragLoop loop) {
    m_dragLoop = std::move(loop);
}

void TextDragSource::drag(const QString& text) {
    const TextReset reset(m_text);
    m_text = text;
    // The origin owns the drag; the platform's loop deletes it once the drag has ended.
    auto* drag = new QDrag(m_origin);
    auto* data = new QMimeData;
    data->setText(m_text);
    drag->setMimeData(data);
    m_dragLoop(*drag, Qt::CopyAction);
}

} // namespace glossary
