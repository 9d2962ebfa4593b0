#include "presentation/TextDragSource.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace glossary {

namespace {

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
    : QObject(parent), m_origin(dragOrigin) {}

void TextDragSource::drag(const QString& text) {
    const TextReset reset(m_text);
    m_text = text;
    // The origin owns the drag; Qt deletes it once the drag has ended.
    auto* drag = new QDrag(m_origin);
    auto* data = new QMimeData;
    data->setText(m_text);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

} // namespace glossary
