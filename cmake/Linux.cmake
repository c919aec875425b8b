# The Linux build: what the program file, the install, the tests and the
# Debian package have that the Windows build does not. Included from the top
# CMakeLists.txt, whose one platform condition picks this file or
# cmake/Windows.cmake; both define the same hooks.

set(TOLVENAR_PLATFORM_SOURCE platform_unix.cpp)
# Its tests: tests/linux.cmake.
set(TOLVENAR_PLATFORM_TESTS linux)
# The distribution's hardening flags come with its package build: dh hands
# CMake those of dpkg-buildflags (debian/rules asks for all of them). A build
# by hand takes CMake's flags alone.

# Qt's own translations come from the system's Qt: Debian's
# qt6-translations-l10n, which the package recommends.
function(tolvenar_add_qt_translations target)
    target_compile_definitions(${target} PRIVATE TOLVENAR_QT_TRANSLATIONS="")
endfunction()

# The program file carries nothing of its own: the desktop finds the icon in
# the theme through the desktop entry.
function(tolvenar_add_platform_resources target)
endfunction()

# What a desktop reads (the entry, the icon in the hicolor theme and the
# AppStream metainfo, all named by the one application id) and the manual
# page in each language, installed as they are; a Debian package build
# compresses the pages, and adds the copyright file and the changelog from
# debian/ (dh_compress, dh_installdocs, dh_installchangelogs).
function(tolvenar_install_platform_files)
    set(_resources ${PROJECT_SOURCE_DIR}/resources)
    set(_generated ${PROJECT_BINARY_DIR}/generated)
    install(FILES ${TOLVENAR_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TOLVENAR_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${_resources}/tolvenar.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${TOLVENAR_APP_ID}.png)
    install(FILES ${_resources}/tolvenar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${TOLVENAR_APP_ID}.svg)

    configure_file(${_resources}/tolvenar.1.in ${_generated}/${TOLVENAR_EXECUTABLE}.1 @ONLY)
    install(FILES ${_generated}/${TOLVENAR_EXECUTABLE}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # The page in every other language that resources/man/po4a.cfg names,
    # translated by po4a from one PO file a language, and in Swiss German,
    # spelt from the German page as the program spells it; each where man
    # finds it for a user of that language.
    find_program(PO4A po4a REQUIRED)
    file(STRINGS ${_resources}/man/po4a.cfg _languages REGEX "^\\[po4a_langs\\]")
    string(REGEX REPLACE "^\\[po4a_langs\\] *" "" _languages "${_languages}")
    separate_arguments(_languages UNIX_COMMAND "${_languages}")
    set(_swiss de_CH)
    set_property(GLOBAL PROPERTY TOLVENAR_MAN_LANGUAGES ${_languages})
    set(_pages)
    set(_po_files)
    foreach(_language ${_languages} ${_swiss})
        list(APPEND _pages ${_generated}/man/${_language}/tolvenar.1)
        install(FILES ${_generated}/man/${_language}/tolvenar.1
                DESTINATION ${CMAKE_INSTALL_MANDIR}/${_language}/man1 RENAME ${TOLVENAR_EXECUTABLE}.1)
    endforeach()
    foreach(_language ${_languages})
        list(APPEND _po_files ${_resources}/man/${_language}.po)
    endforeach()
    add_custom_command(OUTPUT ${_pages}
                       COMMAND ${CMAKE_COMMAND} -DPO4A=${PO4A}
                               -DCONFIG=${_resources}/man/po4a.cfg -DWORK=${PROJECT_BINARY_DIR}/man-pages
                               -DOUT=${_generated}/man "-DLANGUAGES=${_languages}" -DSWISS=${_swiss}
                               -DPAGE=tolvenar.1 -DPROJECT_NAME=${PROJECT_NAME}
                               -DPROJECT_VERSION=${PROJECT_VERSION} -DPROJECT_HOMEPAGE_URL=${PROJECT_HOMEPAGE_URL}
                               -P ${PROJECT_SOURCE_DIR}/cmake/manual_pages.cmake
                       DEPENDS ${_resources}/tolvenar.1.in ${_resources}/man/po4a.cfg ${_po_files}
                               ${PROJECT_SOURCE_DIR}/cmake/manual_pages.cmake
                       COMMENT "Translating the manual page" VERBATIM)
    add_custom_target(tolvenar_manual_pages ALL DEPENDS ${_pages})
    # After a change to the English page: the PO files brought in step with
    # it, its changed entries marked for translation.
    add_custom_target(update_manual_page_translations
                      COMMAND ${PO4A} --no-translations --porefs file --package-name ${PROJECT_NAME}
                              --copyright-holder "${PROJECT_NAME} developers" po4a.cfg
                      WORKING_DIRECTORY ${_resources}/man VERBATIM)
endfunction()

# The Debian package is built by debhelper from debian/
# (`dpkg-buildpackage -us -uc -b`), not by CPack.
macro(tolvenar_platform_packaging)
endmacro()
