# SPDX-License-Identifier: MIT
# What a distribution installs besides the two programs (their rules are beside their targets):
# the menu entry, the AppStream metadata, the icon at each size, the manual pages and the licence,
# and the Debian package that CPack makes of it all (packaging/make-deb).
set(VIDEODOWNLOAD_APP_ID io.github.videodownload.VideoDownload)
set(VIDEODOWNLOAD_HOMEPAGE https://github.com/videodownload/VideoDownload)
set(VIDEODOWNLOAD_MAINTAINER "VideoDownload contributors <videodownload@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/videodownload)

install(FILES ${packaging}/${VIDEODOWNLOAD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${VIDEODOWNLOAD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# scripts/render-images draws packaging/icons/NxN.png at each size the icon comes in; the theme's
# lookups need each in the folder of its true size.
file(GLOB icon_files CONFIGURE_DEPENDS ${packaging}/icons/*x*.png)
foreach(icon IN LISTS icon_files)
    get_filename_component(size ${icon} NAME_WE)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps RENAME ${VIDEODOWNLOAD_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/Presentation/Properties/Images/logo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VIDEODOWNLOAD_APP_ID}.svg)

# Manual pages, the changelogs and the licence, compressed as Debian wants them (gzip -9n, no time
# stamp, so that two builds give the same package).
set(compressed_docs)
function(vd_compress source output)
    add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
    set(compressed_docs ${compressed_docs} ${output} PARENT_SCOPE)
endfunction()
foreach(page IN ITEMS videodownload flvaudio)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
    vd_compress(${PROJECT_BINARY_DIR}/man/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${packaging}/debian-changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
vd_compress(${PROJECT_BINARY_DIR}/doc/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
vd_compress(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/doc/CHANGELOG.md.gz)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
# The copyright file's format indents the licence text, with "." for a blank line.
string(REGEX REPLACE "\n+$" "" license "${license}")
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n" "\n " LICENSE_TEXT " ${license}")
configure_file(${packaging}/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_BINARY_DIR}/doc/CHANGELOG.md.gz
              ${PROJECT_BINARY_DIR}/doc/copyright DESTINATION ${doc_dir})
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME videodownload)
set(CPACK_PACKAGE_CONTACT "${VIDEODOWNLOAD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download videos and their audio tracks")
# The extended description as the control file shows it: lines of at most 80 characters, "." for a
# blank one.
file(READ ${packaging}/description.txt CPACK_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VIDEODOWNLOAD_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries dpkg-shlibdeps finds: libarchive, which the program loads only to unpack
# Deno, so that dpkg-shlibdeps does not see it; the fonts the windows are laid out in, gpgv, which
# checks the signature of the yt-dlp the program downloads, the opener
# that Open uses outside a desktop session, and Qt's own translations of its dialogs (the program's
# own are inside it); ffmpeg, with which yt-dlp merges picture and sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, gpgv, libarchive13")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, ffmpeg")
include(CPack)
