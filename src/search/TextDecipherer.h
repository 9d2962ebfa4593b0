#pragma once

#include <QString>
#include <functional>

namespace glossary {

// Turns a stored text of the dictionary store into the text shown and searched. The search
// takes it as a parameter so that it runs with the edition's decipherment, the plain-text
// form of editions without a key, or a fake in tests.
using TextDecipherer = std::function<QString(const QString& storedText)>;

} // namespace glossary
