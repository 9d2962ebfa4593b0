/*
 * Lets a press through as the pressed signal only while the picture is enabled.
 */
#include "app/PressablePicture.h"

namespace glossary {

PressablePicture::PressablePicture(QWidget* parent, QAccessible::Role role)
    : QLabel(parent), m_role(role) {}

void PressablePicture::press() {
    if (isEnabled()) {
        emit pressed();
    }
}

} // namespace glossary
