# glossary_read_packaging(DIR)
#
# Reads how the edition in DIR is packaged (DIR/packaging.json, and the title, version and
# copyright line of DIR/edition.json) into GLOSSARY_PKG_* variables of the caller, for the
# Debian package, the desktop files, the Windows version resource and the Windows packages.
# glossary-tool checks the same files when it compiles the edition, so a package is never
# made from a setting it would refuse; this only reads them.
#
#   GLOSSARY_PKG_<Field>        every field of packaging.json as it is written there
#   GLOSSARY_PKG_VERSION        the package version: VersionNumber's fields as numbers, then
#                               VersionLetter ("2.0.07" and "a" are 2.0.7a)
#   GLOSSARY_PKG_VERSION_QUAD   the Windows file version: three numbers, then the letter's
#                               place in the alphabet (2.0.7.1; no letter: 0)
#   GLOSSARY_PKG_PRODUCT        AppStartTitle, the program's own name for itself
#   GLOSSARY_PKG_COPYRIGHT      CopyrightLine
#   GLOSSARY_PKG_MAIN_TAG       the language of the texts without a language mark: English
#   GLOSSARY_PKG_OTHER_TAG      when the edition has it, else the first language; the other
#   GLOSSARY_PKG_<Text>_MAIN    language's tag and texts (Name, GenericName, Summary,
#   GLOSSARY_PKG_<Text>_OTHER   Description, Keywords); GLOSSARY_PKG_OTHER_TAG is empty when
#                               both languages are the same
set(GLOSSARY_PACKAGING_FIELDS
    PackageName ProgramName AppId NameLang1 NameLang2 SummaryLang1
    SummaryLang2 DescriptionLang1 DescriptionLang2 KeywordsLang1 KeywordsLang2 Publisher
    Maintainer Homepage License ReleaseDate Screenshot)

function(glossary_read_packaging DIR)
    set(packaging_file "${DIR}/packaging.json")
    set(edition_file "${DIR}/edition.json")
    if(NOT EXISTS "${packaging_file}")
        message(FATAL_ERROR "The edition ${DIR} has no packaging.json, which names its "
            "packages; editions/it-en/packaging.json shows one")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${packaging_file}" "${edition_file}")
    file(READ "${packaging_file}" packaging)
    file(READ "${edition_file}" edition)

    foreach(field IN LISTS GLOSSARY_PACKAGING_FIELDS)
        string(JSON value ERROR_VARIABLE problem GET "${packaging}" ${field})
        if(problem)
            message(FATAL_ERROR "${packaging_file}: ${problem} "
                "(glossary-tool verify ${DIR} names the line)")
        endif()
        set(GLOSSARY_PKG_${field} "${value}" PARENT_SCOPE)
        set(${field} "${value}")
    endforeach()
    foreach(constant IN ITEMS AppStartTitle CopyrightLine VersionNumber VersionLetter
            EditionKindIntA EditionKindIntB Lang1Tag Lang2Tag)
        string(JSON ${constant} ERROR_VARIABLE problem GET "${edition}" constants ${constant})
        if(problem)
            message(FATAL_ERROR "${edition_file}: ${problem}")
        endif()
    endforeach()
    set(GLOSSARY_PKG_PRODUCT "${AppStartTitle}" PARENT_SCOPE)
    # The about panel's book spine names the languages as a shelf label does: "IT · EN".
    string(REGEX REPLACE "-.*" "" spine1 "${Lang1Tag}")
    string(REGEX REPLACE "-.*" "" spine2 "${Lang2Tag}")
    string(TOUPPER "${spine1} · ${spine2}" spine)
    set(GLOSSARY_PKG_SPINE_TEXT "${spine}" PARENT_SCOPE)
    set(GLOSSARY_PKG_COPYRIGHT "${CopyrightLine}" PARENT_SCOPE)

    # "2.0.07" with "a": 2.0.7a for the packages, 2.0.7.1 for Windows' four numbers.
    string(REPLACE "." ";" numbers "${VersionNumber}")
    set(dotted)
    foreach(number IN LISTS numbers)
        math(EXPR number "${number}")
        list(APPEND dotted ${number})
    endforeach()
    list(JOIN dotted "." version)
    set(GLOSSARY_PKG_VERSION "${version}${VersionLetter}" PARENT_SCOPE)
    list(LENGTH dotted count)
    while(count LESS 3)
        list(APPEND dotted 0)
        math(EXPR count "${count} + 1")
    endwhile()
    set(letter_place 0)
    if(VersionLetter)
        string(FIND "abcdefghijklmnopqrstuvwxyz" "${VersionLetter}" letter_place)
        math(EXPR letter_place "${letter_place} + 1")
    endif()
    list(APPEND dotted ${letter_place})
    list(JOIN dotted "." quad)
    set(GLOSSARY_PKG_VERSION_QUAD "${quad}" PARENT_SCOPE)

    # Menus and package lists show untagged texts to whoever has no better match; English
    # reaches most of them.
    set(main 2)
    set(other 1)
    if(Lang1Tag MATCHES "^en(-|$)" AND NOT Lang2Tag MATCHES "^en(-|$)")
        set(main 1)
        set(other 2)
    endif()
    set(GenericNameLang1 "${EditionKindIntA}")
    set(GenericNameLang2 "${EditionKindIntB}")
    set(GLOSSARY_PKG_MAIN_TAG "${Lang${main}Tag}" PARENT_SCOPE)
    if(Lang1Tag STREQUAL Lang2Tag)
        set(GLOSSARY_PKG_OTHER_TAG "" PARENT_SCOPE)
    else()
        set(GLOSSARY_PKG_OTHER_TAG "${Lang${other}Tag}" PARENT_SCOPE)
    endif()
    foreach(text IN ITEMS Name GenericName Summary Description Keywords)
        set(GLOSSARY_PKG_${text}_MAIN "${${text}Lang${main}}" PARENT_SCOPE)
        set(GLOSSARY_PKG_${text}_OTHER "${${text}Lang${other}}" PARENT_SCOPE)
    endforeach()
endfunction()

# Sets OUT to TEXT with &, < and > written as XML entities.
function(glossary_xml_escape OUT TEXT)
    string(REPLACE "&" "&amp;" TEXT "${TEXT}")
    string(REPLACE "<" "&lt;" TEXT "${TEXT}")
    string(REPLACE ">" "&gt;" TEXT "${TEXT}")
    set(${OUT} "${TEXT}" PARENT_SCOPE)
endfunction()

# Sets OUT to TEXT broken between words into lines of at most WIDTH bytes, each line begun
# with PREFIX.
function(glossary_wrap_text OUT TEXT WIDTH PREFIX)
    # A semicolon would split CMake's list of words.
    string(REPLACE ";" "<semicolon>" TEXT "${TEXT}")
    string(REPLACE " " ";" words "${TEXT}")
    set(lines)
    set(line "")
    foreach(word IN LISTS words)
        if("${line}" STREQUAL "")
            set(candidate "${word}")
        else()
            set(candidate "${line} ${word}")
        endif()
        string(REPLACE "<semicolon>" ";" measured "${PREFIX}${candidate}")
        string(LENGTH "${measured}" length)
        if(length GREATER WIDTH AND NOT "${line}" STREQUAL "")
            list(APPEND lines "${PREFIX}${line}")
            set(line "${word}")
        else()
            set(line "${candidate}")
        endif()
    endforeach()
    list(APPEND lines "${PREFIX}${line}")
    list(JOIN lines "\n" wrapped)
    string(REPLACE "<semicolon>" ";" wrapped "${wrapped}")
    set(${OUT} "${wrapped}" PARENT_SCOPE)
endfunction()
