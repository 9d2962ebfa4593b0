# glossary_library_headers(TARGET FOLDER [DIRECTORY DIR] [HEADERS h...] [EXCLUDE h...]
#                          [PRIVATE h...])
#
# Gives the library TARGET an include root of its own, so that a target sees a library's
# headers only when it links that library. The headers keep their spelling
# ("FOLDER/Name.h"): each is linked (copied where the file system has no links) into
# <build>/include/TARGET/public/FOLDER, which is a PUBLIC include directory of TARGET, or, for
# the headers named after PRIVATE, into <build>/include/TARGET/private/FOLDER, which only
# TARGET's own sources see.
#
# The headers are every *.h of DIR (default: the current source folder) less EXCLUDE, or
# exactly HEADERS when given. A header added to the folder is picked up at the next build.
function(glossary_library_headers TARGET FOLDER)
    cmake_parse_arguments(ARG "" "DIRECTORY" "HEADERS;EXCLUDE;PRIVATE" ${ARGN})
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_DIRECTORY)
        set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIRECTORY}")
    endif()
    if(ARG_HEADERS)
        set(headers ${ARG_HEADERS} ${ARG_PRIVATE})
    else()
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.h")
        if(ARG_EXCLUDE)
            list(REMOVE_ITEM headers ${ARG_EXCLUDE})
        endif()
    endif()
    foreach(header IN LISTS ARG_PRIVATE)
        if(NOT header IN_LIST headers)
            message(FATAL_ERROR "${TARGET}: private header ${header} is not in ${dir}")
        endif()
    endforeach()

    set(root "${CMAKE_BINARY_DIR}/include/${TARGET}")
    # Made afresh at each configuration, so that a header removed or made private is gone.
    file(REMOVE_RECURSE "${root}")
    foreach(header IN LISTS headers)
        if(NOT EXISTS "${dir}/${header}")
            message(FATAL_ERROR "${TARGET}: no header ${dir}/${header}")
        endif()
        set(scope public)
        if(header IN_LIST ARG_PRIVATE)
            set(scope private)
        endif()
        file(MAKE_DIRECTORY "${root}/${scope}/${FOLDER}")
        file(CREATE_LINK "${dir}/${header}" "${root}/${scope}/${FOLDER}/${header}"
            SYMBOLIC COPY_ON_ERROR)
    endforeach()
    file(MAKE_DIRECTORY "${root}/public" "${root}/private")
    target_include_directories(${TARGET}
        PUBLIC "$<BUILD_INTERFACE:${root}/public>"
        PRIVATE "${root}/private")
endfunction()
