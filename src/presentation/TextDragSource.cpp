#include "presentation/TextDragSource.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>
#include <utility>

namespace glossary {

namespace {

void RunPlatformDrag(QDrag& drag, Qt::DropActions actions) {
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

TextDragSource::TextDragSource(QWidget* DragOrigin, QObject* parent)
    : QObject(parent), m_origin(DragOrigin), m_dragLoop(RunPlatformDrag) {}

void TextDragSource::SetDragLoop(DragLoop loop) {
    m_dragLoop = std::move(loop);
}

void TextDragSource::Drag(const QString& Text) {
    const TextReset reset(m_text);
    m_text = Text;
    // The origin owns the drag; the platform's loop deletes it once the drag has ended.
    auto* drag = new QDrag(m_origin);
    auto* data = new QMimeData;
    data->setText(m_text);
    drag->setMimeData(data);
    m_dragLoop(*drag, Qt::CopyAction);
}

} // namespace glossary
