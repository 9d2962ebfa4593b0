#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

namespace glossary {

// The skin's small pictures (check marks, arrows, caption buttons), each read from the
// program's resources once and kept, so that painting a control does not decode its picture
// again every time the control is painted.
class SkinPictures {
public:
    const QIcon& picture(const QString& resource);

private:
    QHash<QString, QIcon> m_pictures;
};

} // namespace glossary
