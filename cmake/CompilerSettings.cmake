# Warning and sanitizer flags shared by every target of the project.
add_library(glossary_compiler_settings INTERFACE)
if(WIN32)
    # windows.h would otherwise define min and max as macros over std::min and std::max.
    target_compile_definitions(glossary_compiler_settings INTERFACE NOMINMAX)
endif()
if(WIN32 AND (GLOSSARY_SANITIZE OR GLOSSARY_FUZZ))
    # MinGW has neither AddressSanitizer nor libFuzzer, and MSVC's are not set up here.
    message(FATAL_ERROR "GLOSSARY_SANITIZE and GLOSSARY_FUZZ are for Linux builds")
endif()
if(MSVC)
    # Windows builds: the same strictness in MSVC's terms; UTF-8 sources for the u"" literals.
    target_compile_options(glossary_compiler_settings INTERFACE /W4 /permissive- /utf-8)
    if(GLOSSARY_WERROR)
        target_compile_options(glossary_compiler_settings INTERFACE /WX)
    endif()
    return()
endif()
target_compile_options(glossary_compiler_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(GLOSSARY_WERROR)
    target_compile_options(glossary_compiler_settings INTERFACE -Werror)
endif()
if(GLOSSARY_SANITIZE)
    target_compile_options(glossary_compiler_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(glossary_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()
if(GLOSSARY_FUZZ)
    # Coverage for libFuzzer in every library a fuzz target links; the targets add the
    # fuzzer's own main when they link.
    target_compile_options(glossary_compiler_settings INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(glossary_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()
