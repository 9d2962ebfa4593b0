# GoogleTest: the installed library, or, where there is none for the target (Debian has none
# for Windows), built from the sources Debian's googletest package installs.
find_package(GTest QUIET)
if(GTest_FOUND)
    return()
endif()
set(GLOSSARY_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources, built with the project when no GoogleTest library is installed")
if(NOT EXISTS "${GLOSSARY_GTEST_SOURCE_DIR}/googletest/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest is neither installed nor in ${GLOSSARY_GTEST_SOURCE_DIR}")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${GLOSSARY_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
# Older GoogleTest sources do not name their targets as the installed package does.
if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
endif()
