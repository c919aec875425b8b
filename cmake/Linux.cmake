# The Linux build: what the program file, the install, the tests and the
# Debian package have that the Windows build does not. Included from the top
# CMakeLists.txt, whose one platform condition picks this file or
# cmake/Windows.cmake; both define the same hooks.

set(TOLVENAR_PLATFORM_SOURCE platform_unix.cpp)
# Its tests: tests/linux.cmake.
set(TOLVENAR_PLATFORM_TESTS linux)
# A release build gets the distribution's hardening flags, the same ones a
# Debian package build would use (stack protector, _FORTIFY_SOURCE, full
# RELRO, and stack clash and control-flow protection where the release gives
# them on the architecture; PIE is the compiler's default there): the
# hardening check asks dpkg-buildflags which. Without dpkg-buildflags the
# build says so here, and its hardening check fails rather than going
# unnoticed.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TOLVENAR_SANITIZE)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    set(TOLVENAR_HARDENED OFF)
    if(DPKG_BUILDFLAGS)
        foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${DPKG_BUILDFLAGS} --get ${_kind}
                OUTPUT_VARIABLE _value OUTPUT_STRIP_TRAILING_WHITESPACE)
            separate_arguments(_value UNIX_COMMAND "${_value}")
            set(_deb_${_kind} ${_value})
        endforeach()
        # The optimisation level and debug info stay CMake's choice.
        list(FILTER _deb_CXXFLAGS EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map")
        target_compile_options(tolvenar_flags INTERFACE ${_deb_CPPFLAGS} ${_deb_CXXFLAGS})
        target_link_options(tolvenar_flags INTERFACE ${_deb_LDFLAGS})
        set(TOLVENAR_HARDENED ON)
    else()
        message(WARNING "dpkg-buildflags is not installed (it comes with dpkg-dev): this release build "
                        "gets none of the distribution's hardening flags, and its hardening check fails. "
                        "Install dpkg-dev and configure again.")
    endif()
endif()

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
# AppStream metainfo, all named by the one application id), the manual page,
# and the copyright file and changelog, as a Debian package has them.
function(tolvenar_install_platform_files)
    set(_resources ${PROJECT_SOURCE_DIR}/resources)
    set(_generated ${PROJECT_BINARY_DIR}/generated)
    install(FILES ${TOLVENAR_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TOLVENAR_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${_resources}/tolvenar.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${TOLVENAR_APP_ID}.png)
    install(FILES ${_resources}/tolvenar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${TOLVENAR_APP_ID}.svg)

    # The manual page and the changelog, compressed without a timestamp as
    # Debian has them; the copyright file in Debian's machine-readable
    # format, made from the licence.
    find_program(GZIP gzip REQUIRED)
    configure_file(${_resources}/tolvenar.1.in ${_generated}/${TOLVENAR_EXECUTABLE}.1 @ONLY)
    set(_compressed)
    foreach(_page ${_generated}/${TOLVENAR_EXECUTABLE}.1 ${_resources}/changelog)
        get_filename_component(_name ${_page} NAME)
        add_custom_command(OUTPUT ${_generated}/${_name}.gz
                           COMMAND ${GZIP} -9nc ${_page} > ${_generated}/${_name}.gz
                           DEPENDS ${_page} VERBATIM)
        list(APPEND _compressed ${_generated}/${_name}.gz)
    endforeach()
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
        list(APPEND _pages ${_generated}/man/${_language}/tolvenar.1.gz)
        install(FILES ${_generated}/man/${_language}/tolvenar.1.gz
                DESTINATION ${CMAKE_INSTALL_MANDIR}/${_language}/man1 RENAME ${TOLVENAR_EXECUTABLE}.1.gz)
    endforeach()
    foreach(_language ${_languages})
        list(APPEND _po_files ${_resources}/man/${_language}.po)
    endforeach()
    add_custom_command(OUTPUT ${_pages}
                       COMMAND ${CMAKE_COMMAND} -DPO4A=${PO4A} -DGZIP=${GZIP}
                               -DCONFIG=${_resources}/man/po4a.cfg -DWORK=${PROJECT_BINARY_DIR}/man-pages
                               -DOUT=${_generated}/man "-DLANGUAGES=${_languages}" -DSWISS=${_swiss}
                               -DPAGE=tolvenar.1 -DPROJECT_NAME=${PROJECT_NAME}
                               -DPROJECT_VERSION=${PROJECT_VERSION} -DPROJECT_HOMEPAGE_URL=${PROJECT_HOMEPAGE_URL}
                               -P ${PROJECT_SOURCE_DIR}/cmake/manual_pages.cmake
                       DEPENDS ${_resources}/tolvenar.1.in ${_resources}/man/po4a.cfg ${_po_files}
                               ${PROJECT_SOURCE_DIR}/cmake/manual_pages.cmake
                       COMMENT "Translating the manual page" VERBATIM)
    list(APPEND _compressed ${_pages})
    # Lintian asks for no country in a manual page's folder; Swiss German's
    # is one on purpose.
    install(FILES ${_resources}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${TOLVENAR_EXECUTABLE})
    # After a change to the English page: the PO files brought in step with
    # it, its changed entries marked for translation.
    add_custom_target(update_manual_page_translations
                      COMMAND ${PO4A} --no-translations --porefs file --package-name ${PROJECT_NAME}
                              --copyright-holder "${PROJECT_NAME} developers" po4a.cfg
                      WORKING_DIRECTORY ${_resources}/man VERBATIM)
    add_custom_target(tolvenar_compressed_docs ALL DEPENDS ${_compressed})
    install(FILES ${_generated}/${TOLVENAR_EXECUTABLE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    file(READ ${PROJECT_SOURCE_DIR}/LICENSE _licence)
    # Without its title and copyright line, each line indented by one space
    # and a blank line as " .".
    string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" _licence "${_licence}")
    string(STRIP "${_licence}" _licence)
    string(REPLACE "\n\n" "\n.\n" _licence "${_licence}")
    string(REPLACE "\n" "\n " TOLVENAR_LICENSE_TEXT " ${_licence}")
    string(REGEX REPLACE "^Copyright (©|\\(c\\)) " "" TOLVENAR_COPYRIGHT_HOLDER "${TOLVENAR_COPYRIGHT}")
    configure_file(${_resources}/copyright.in ${_generated}/copyright @ONLY)
    set(_doc ${CMAKE_INSTALL_DATADIR}/doc/${TOLVENAR_EXECUTABLE})
    install(FILES ${_generated}/copyright ${_generated}/changelog.gz DESTINATION ${_doc})
endfunction()

# A Debian package of the installed files: `cpack -G DEB` in the build tree.
macro(tolvenar_platform_packaging)
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
    # The libraries come from the binary's own links; on Debian 12 the
    # platform plugin that draws on X ships in libqt6gui6, which is among
    # them. The fonts the designs need are not linked, so they are named.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
    # The About window's link opens the browser through xdg-open; Qt's own
    # translations say what Qt writes (the buttons of a message box) in the
    # user's language; DejaVu Sans draws the Arabic letters, which the
    # design's faces lack. Recommended, not depended on: each serves only
    # some of the program's users, and apt installs them with it unless told
    # not to. DejaVu alone: with Noto Sans Arabic as the only Arabic face the
    # captions' lines are higher than their controls, and where both are
    # installed fontconfig gives DejaVu.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, fonts-dejavu-core")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endmacro()
