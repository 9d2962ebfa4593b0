#pragma once

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace glossary::crypto::testing {

// Expects Action to raise exactly the error class Error (not only a base of it) with Message.
template <typename Error, typename Action>
void expectError(Action&& act, const std::string& message) {
    try {
        act();
        ADD_FAILURE() << "no error raised, expected \"" << message << "\"";
    } catch (const Error& error) {
        EXPECT_EQ(typeid(error), typeid(Error));
        EXPECT_EQ(error.what(), message);
    } catch (const std::exception& other) {
        ADD_FAILURE() << "wrong error: " << other.what();
    }
}

} // namespace glossary::crypto::testing
