// Compiles only where the search library is linked (see CMakeLists.txt).
#include "search/SearchController.h"

namespace {
[[maybe_unused]] constexpr auto ProbedHeaderSize = sizeof(glossary::SearchController);
}
