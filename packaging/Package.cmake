# The Debian package: `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr (packaging/build-deb.sh does both, with Debian's hardening
# flags). Names, texts and version are the edition's (packaging.json, read by
# cmake/EditionPackaging.cmake). Library dependencies come from dpkg-shlibdeps; the Qt
# platform plugins are loaded at run time, so shlibdeps cannot see them and they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${GLOSSARY_PKG_PackageName}")
set(CPACK_PACKAGE_VERSION "${GLOSSARY_PKG_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${GLOSSARY_DEBIAN_REVISION}")
set(CPACK_PACKAGE_VENDOR "${GLOSSARY_PKG_Publisher}")
set(CPACK_PACKAGE_CONTACT "${GLOSSARY_PKG_Maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${GLOSSARY_PKG_Summary_MAIN}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GLOSSARY_PKG_Homepage}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# CPack puts the summary first and indents each line after it by one space; Debian wants
# them at most 80 columns wide.
glossary_wrap_text(description "${GLOSSARY_PKG_Description_MAIN}" 79 "")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
include(CPack)
