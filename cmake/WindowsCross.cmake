# A cross build for Windows from Linux (cmake/toolchains/mingw-w64-x86_64.cmake): the editions
# are compiled by a glossary-tool built for this machine, and the tests run under Wine.

# glossary-tool runs at build time, so it must be one this machine can run: given, or built
# here from the same sources into host-tool/.
set(GLOSSARY_HOST_TOOL "" CACHE FILEPATH
    "glossary-tool built for the build machine (empty: build one in host-tool/)")
if(GLOSSARY_HOST_TOOL)
    set(GLOSSARY_EDITION_TOOL "${GLOSSARY_HOST_TOOL}")
    set(GLOSSARY_EDITION_TOOL_DEPENDS "${GLOSSARY_HOST_TOOL}")
else()
    include(ExternalProject)
    set(host_dir "${CMAKE_BINARY_DIR}/host-tool")
    set(GLOSSARY_EDITION_TOOL "${host_dir}/tools/glossary-tool/glossary-tool")
    # Always asked to build, so that a change of the tool's sources reaches it; Ninja then
    # rebuilds only what changed.
    ExternalProject_Add(glossary_host_tool
        SOURCE_DIR "${PROJECT_SOURCE_DIR}"
        BINARY_DIR "${host_dir}"
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DGLOSSARY_BUILD_TESTS=OFF
            -DGLOSSARY_BUILD_BENCHMARKS=OFF -DGLOSSARY_WERROR=${GLOSSARY_WERROR}
        BUILD_COMMAND ${CMAKE_COMMAND} --build "${host_dir}" --target glossary-tool
        BUILD_BYPRODUCTS "${GLOSSARY_EDITION_TOOL}"
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON)
    set(GLOSSARY_EDITION_TOOL_DEPENDS glossary_host_tool "${GLOSSARY_EDITION_TOOL}")
endif()

# Wine runs what CTest starts, with a prefix of its own in the build folder and Qt's and the
# compiler's run-time DLLs on its PATH.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(GLOSSARY_QT_BIN_DIR "${qt_core_dll}" DIRECTORY)
get_filename_component(GLOSSARY_QT_PLUGIN_DIR "${GLOSSARY_QT_BIN_DIR}/../plugins" ABSOLUTE)
set(GLOSSARY_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
        message(FATAL_ERROR "The compiler's run-time DLL ${dll} was not found")
    endif()
    list(APPEND GLOSSARY_RUNTIME_DLLS "${dll_path}")
endforeach()
set(wine_path_dirs "${GLOSSARY_QT_BIN_DIR}")
foreach(dll IN LISTS GLOSSARY_RUNTIME_DLLS)
    get_filename_component(dll_dir "${dll}" DIRECTORY)
    file(REAL_PATH "${dll_dir}" dll_dir)
    list(APPEND wine_path_dirs "${dll_dir}")
endforeach()
list(REMOVE_DUPLICATES wine_path_dirs)
list(TRANSFORM wine_path_dirs PREPEND "Z:")
list(JOIN wine_path_dirs ";" GLOSSARY_WINE_PATH)
set(GLOSSARY_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
configure_file("${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh.in"
    "${CMAKE_BINARY_DIR}/wine-run.sh" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run.sh")
