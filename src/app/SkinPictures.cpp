/*
 * Hands out icons by resource name, building each on first request and keeping it.
 */
#include "app/SkinPictures.h"

namespace glossary {

const QIcon& SkinPictures::picture(const QString& resource) {
    auto found = m_pictures.find(resource);
    if (found == m_pictures.end()) {
        found = m_pictures.insert(resource, QIcon(resource));
    }
    return *found;
}

} // namespace glossary
