#pragma once

#include "dictionary/DictionaryStore.h"

namespace glossary::testing {

// Checks, with GoogleTest assertions, every invariant the search and browsing code relies on:
// list sizes, contiguous ascending letter groups matching the first-letter tables, partner
// links that round-trip, and pair IDs that are unique and shared by both entries of a pair.
void expectStoreInvariants(const DictionaryStore& store);

} // namespace glossary::testing
