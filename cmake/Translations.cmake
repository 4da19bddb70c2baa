# SPDX-License-Identifier: MIT
# The program's catalogues: translations/videodownload_LANG.ts, compiled by lrelease at build time
# and embedded into a library as resources under :/translations, so that they need no install path.
# Debian ships Qt's lrelease and lupdate (qt6-l10n-tools) without their CMake package, so they are
# found as programs beside Qt's other tools.
find_program(VD_LRELEASE lrelease PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
find_program(VD_LUPDATE lupdate PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
if(NOT VD_LRELEASE)
    message(FATAL_ERROR "Qt's lrelease is missing from ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}: "
                        "install qt6-l10n-tools, which builds the translations.")
endif()
file(GLOB VD_TRANSLATION_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)

function(vd_embed_translations target)
    set(catalogues)
    foreach(ts IN LISTS VD_TRANSLATION_FILES)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm)
        add_custom_command(OUTPUT ${qm}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translations
                           COMMAND ${VD_LRELEASE} -silent ${ts} -qm ${qm}
                           DEPENDS ${ts} VERBATIM)
        list(APPEND catalogues ${qm})
    endforeach()
    qt_add_resources(${target} vd_translations PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
                     FILES ${catalogues})
endfunction()
