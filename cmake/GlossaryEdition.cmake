# glossary_add_edition(TARGET DIR SYMBOL)
#
# Makes the static library TARGET from the edition folder DIR: glossary-tool checks the
# folder and writes it as C++ source at build time, defining
# `const glossary::Edition& glossary::editions::glossary_SYMBOL()` (the prefix keeps the name
# clear of every macro). The source is rebuilt when the folder's files or the tool change,
# and left untouched when its content stays the same.
# With GENERATED after SYMBOL, the folder's files are made by a custom command of the same
# directory and need not exist yet when the project is configured.
# glossary_edition_tool(COMMAND_VAR DEPENDS_VAR)
#
# The command that runs glossary-tool at build time, and what a custom command running it
# depends on.
function(glossary_edition_tool COMMAND_VAR DEPENDS_VAR)
    set(run_tool $<TARGET_FILE:glossary-tool>)
    set(tool_depends glossary-tool)
    if(CMAKE_CROSSCOMPILING)
        # The tool runs here, so it is the one built for this machine (cmake/WindowsCross.cmake).
        set(run_tool "${GLOSSARY_EDITION_TOOL}")
        set(tool_depends ${GLOSSARY_EDITION_TOOL_DEPENDS})
    elseif(WIN32)
        # Windows finds a program's DLLs on the PATH: the tool needs Qt's at build time.
        set(run_tool ${CMAKE_COMMAND} -E env
            --modify "PATH=path_list_prepend:$<TARGET_FILE_DIR:Qt6::Core>" -- ${run_tool})
    endif()
    set(${COMMAND_VAR} ${run_tool} PARENT_SCOPE)
    set(${DEPENDS_VAR} ${tool_depends} PARENT_SCOPE)
endfunction()

function(glossary_add_edition TARGET DIR SYMBOL)
    get_filename_component(edition_dir "${DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set(edition_files
        "${edition_dir}/edition.json" "${edition_dir}/key.json" "${edition_dir}/glossary.tsv")
    foreach(file IN LISTS edition_files)
        if(NOT "GENERATED" IN_LIST ARGN AND NOT EXISTS "${file}")
            message(FATAL_ERROR "Edition ${edition_dir} has no ${file}")
        endif()
    endforeach()
    # The tool checks packaging.json too, so that a package is never made from a bad one.
    if(EXISTS "${edition_dir}/packaging.json")
        list(APPEND edition_files "${edition_dir}/packaging.json")
    endif()
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}")
    set(generated "${out_dir}/${SYMBOL}.cpp")
    glossary_edition_tool(run_tool tool_depends)
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND ${run_tool} build "${edition_dir}" "${out_dir}"
            --symbol "${SYMBOL}"
        DEPENDS ${tool_depends} ${edition_files}
        COMMENT "Compiling the edition ${edition_dir}"
        VERBATIM)
    add_library(${TARGET} STATIC "${generated}")
    target_link_libraries(${TARGET}
        PUBLIC glossary_edition
        PRIVATE glossary_compiler_settings)
endfunction()
