# The Debian package: `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr. Library dependencies come from dpkg-shlibdeps; the Qt platform
# plugins are loaded at run time, so shlibdeps cannot see them and they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bilingual-glossary)
set(CPACK_PACKAGE_VENDOR "Arcovolta Editrice")
set(CPACK_PACKAGE_CONTACT "Arcovolta Editrice <glossary@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/arcovolta/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A bilingual technical glossary, Italian-English, electrical engineering.\n\
Type a word and get every term pair that contains it, browse the glossary alphabetically,\n\
copy or drag a term into another program.")
include(CPack)
