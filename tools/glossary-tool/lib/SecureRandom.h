#pragma once

#include <QString>
#include <cstddef>
#include <span>

namespace glossary::tool {

// Fills bytes from the system's secure random source (getrandom, else /dev/urandom; the
// system's generator on Windows); false with the system's reason when it cannot.
bool fillSecureRandom(std::span<std::byte> bytes, QString& failure);

} // namespace glossary::tool
