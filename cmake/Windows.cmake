# The Windows build, cross-built here with MinGW-w64: what it runs under Wine
# (the build-time tools and the tests) and what it ships. Included from the
# top CMakeLists.txt, whose one platform condition picks this file or
# cmake/Linux.cmake; both define the same hooks.

set(TOLVENAR_PLATFORM_SOURCE platform_windows.cpp)
# Its tests: tests/windows.cmake.
set(TOLVENAR_PLATFORM_TESTS windows)

# The compiler's runtime DLLs, which the program and Qt both need.
set(TOLVENAR_MINGW_RUNTIME)
foreach(_dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        message(FATAL_ERROR "The MinGW runtime ${_dll} is not where the compiler says")
    endif()
    list(APPEND TOLVENAR_MINGW_RUNTIME ${_path})
endforeach()

get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(TOLVENAR_QT_BIN_DIR ${_qtcore} DIRECTORY)
get_filename_component(TOLVENAR_QT_PLUGIN_DIR ${TOLVENAR_QT_BIN_DIR}/../plugins ABSOLUTE)

# A Unix path as Wine's Z: drive names it.
function(tolvenar_wine_path out path)
    string(REPLACE "/" "\\" _path "Z:${path}")
    set(${out} "${_path}" PARENT_SCOPE)
endfunction()

# The compiler's DLLs get a folder of their own: the one they sit in also
# holds 32-bit builds of libraries that Wine's own 64-bit DLLs would pick up.
# The copies there are stripped, at build time: Debian's carry their debug
# sections (21 MB for libstdc++ alone). They are what ships, and what every
# program of ours that the build runs under Wine (embed_icon) needs first.
set(TOLVENAR_MINGW_RUNTIME_DIR ${PROJECT_BINARY_DIR}/mingw-runtime)
file(MAKE_DIRECTORY ${TOLVENAR_MINGW_RUNTIME_DIR})
find_program(TOLVENAR_MINGW_STRIP ${CMAKE_CXX_COMPILER_TARGET}strip
             NAMES i686-w64-mingw32-strip REQUIRED)
set(_stripped)
foreach(_dll ${TOLVENAR_MINGW_RUNTIME})
    get_filename_component(_name ${_dll} NAME)
    add_custom_command(OUTPUT ${TOLVENAR_MINGW_RUNTIME_DIR}/${_name}
                       COMMAND ${TOLVENAR_MINGW_STRIP} --strip-unneeded -o ${TOLVENAR_MINGW_RUNTIME_DIR}/${_name} ${_dll}
                       DEPENDS ${_dll})
    list(APPEND _stripped ${TOLVENAR_MINGW_RUNTIME_DIR}/${_name})
endforeach()
add_custom_target(tolvenar_mingw_runtime ALL DEPENDS ${_stripped})
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL add_dependencies embed_icon tolvenar_mingw_runtime)
set(_winepath)
foreach(_dir ${TOLVENAR_QT_BIN_DIR} ${TOLVENAR_MINGW_RUNTIME_DIR})
    tolvenar_wine_path(_wdir ${_dir})
    list(APPEND _winepath "${_wdir}")
endforeach()
list(JOIN _winepath ";" TOLVENAR_WINEPATH)
set(TOLVENAR_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
# Every program of ours that the build or a test runs goes through it (the
# top CMakeLists.txt reads this file before any target is made).
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# What ships: the program folder holds the program, the Qt DLLs it uses, the
# windows platform plugin, the native style and the compiler's runtime, and
# nothing else (the icon is embedded as pixels, so no image format plugin).
# install(RUNTIME_DEPENDENCIES) is not there in a cross build: they are named.
set(CMAKE_INSTALL_BINDIR .)
install(FILES ${_stripped} DESTINATION .)
foreach(_module Core Gui Widgets)
    install(FILES ${TOLVENAR_QT_BIN_DIR}/Qt6${_module}.dll DESTINATION .)
endforeach()
install(FILES ${TOLVENAR_QT_PLUGIN_DIR}/platforms/qwindows.dll DESTINATION platforms)
# The native style's plugin is named for the styles it holds: Vista's up to
# Qt 6.6, Vista's and Windows 11's together from 6.7 on.
if(Qt6_VERSION VERSION_LESS 6.7)
    set(TOLVENAR_QT_STYLE_PLUGIN styles/qwindowsvistastyle.dll)
else()
    set(TOLVENAR_QT_STYLE_PLUGIN styles/qmodernwindowsstyle.dll)
endif()
install(FILES ${TOLVENAR_QT_PLUGIN_DIR}/${TOLVENAR_QT_STYLE_PLUGIN} DESTINATION styles)

# Qt's own translations, for the languages the program speaks, from the
# build machine's qt6-translations-l10n (the Qt for Windows is built from
# the same version's sources), built into the program.
function(tolvenar_add_qt_translations target)
    set(_files)
    foreach(_language ${TOLVENAR_LANGUAGES})
        set(_qm /usr/share/qt6/translations/qtbase_${_language}.qm)
        if(NOT EXISTS ${_qm})
            message(FATAL_ERROR "${_qm} is missing: install qt6-translations-l10n")
        endif()
        list(APPEND _files ${_qm})
    endforeach()
    qt_add_resources(${target} qt_translations PREFIX /qt/translations BASE /usr/share/qt6/translations
                     FILES ${_files})
    target_compile_definitions(${target} PRIVATE TOLVENAR_QT_TRANSLATIONS=":/qt/translations")
endfunction()

# The licences of what ships, in a folder of their own beside the program,
# with Windows' line ends: the program's own, Qt's (the LGPL 3, with where
# its source is and how it was built), and Debian's copyright files of the
# packages the compiler's DLLs come from, which carry the GCC Runtime Library
# Exception and winpthreads' notice.
set(_licenses ${PROJECT_BINARY_DIR}/licenses)
function(tolvenar_write_licence name text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${_licenses}/${name} "${text}")
endfunction()
function(tolvenar_copy_licence in name)
    file(READ ${in} _text)
    tolvenar_write_licence(${name} "${_text}")
endfunction()
# The copyright file of the Debian package that holds `file`.
function(tolvenar_debian_copyright out file)
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE _owner OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" _package "${_owner}")
    set(_copyright /usr/share/doc/${_package}/copyright)
    if(NOT EXISTS ${_copyright})
        message(FATAL_ERROR "${file} comes from ${_package}, which has no ${_copyright}")
    endif()
    set(${out} ${_copyright} PARENT_SCOPE)
endfunction()

# Qt for Windows is built by scripts/windows from the source of the Debian
# package the Linux build uses; the note on its licence and source is
# written at build time from the record that build left beside the DLLs
# (cmake/qt-licence.cmake).
get_filename_component(TOLVENAR_QT_WINDOWS_PREFIX ${TOLVENAR_QT_BIN_DIR}/.. ABSOLUTE)
set(TOLVENAR_QT_SOURCE_RECORD ${TOLVENAR_QT_WINDOWS_PREFIX}/source.txt)
string(REPLACE "/" "\\" _style_path ${TOLVENAR_QT_STYLE_PLUGIN})
add_custom_command(OUTPUT ${_licenses}/Qt.txt
                   COMMAND ${CMAKE_COMMAND} -DRECORD=${TOLVENAR_QT_SOURCE_RECORD} -DOUT=${_licenses}/Qt.txt
                           -DTEMPLATE=${PROJECT_SOURCE_DIR}/resources/licenses-qt.txt.in -DQt6_VERSION=${Qt6_VERSION}
                           -DTOLVENAR_QT_STYLE_PLUGIN_PATH=${_style_path} -DTOLVENAR_WEB_HOST=${TOLVENAR_WEB_HOST}
                           -P ${CMAKE_CURRENT_LIST_DIR}/qt-licence.cmake
                   DEPENDS ${TOLVENAR_QT_SOURCE_RECORD} ${PROJECT_SOURCE_DIR}/resources/licenses-qt.txt.in
                           ${CMAKE_CURRENT_LIST_DIR}/qt-licence.cmake
                   COMMENT "Writing the note on Qt's licence and source")
add_custom_target(tolvenar_qt_licence_note ALL DEPENDS ${_licenses}/Qt.txt)
set(_qt_copyright /usr/share/doc/qt6-base-dev/copyright)
if(NOT EXISTS ${_qt_copyright})
    message(FATAL_ERROR "qt6-base-dev has no ${_qt_copyright}")
endif()
tolvenar_copy_licence(${_qt_copyright} Qt-copyright.txt)
# Qt's own translations, built into the program, come from another source
# package with its own terms.
tolvenar_copy_licence(/usr/share/doc/qt6-translations-l10n/copyright Qt-translations-copyright.txt)
tolvenar_copy_licence(/usr/share/common-licenses/LGPL-3 LGPL-3.0.txt)
tolvenar_copy_licence(/usr/share/common-licenses/GPL-3 GPL-3.0.txt)
tolvenar_copy_licence(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_NAME}.txt)
set(TOLVENAR_LICENSE_FILES README.txt ${PROJECT_NAME}.txt Qt.txt Qt-copyright.txt Qt-translations-copyright.txt
    LGPL-3.0.txt GPL-3.0.txt)
set(_readme "What each file here covers:

${PROJECT_NAME}.txt: ${PROJECT_NAME} itself (${TOLVENAR_LICENSE}).
Qt.txt: Qt's DLLs, under the LGPL 3 (LGPL-3.0.txt, GPL-3.0.txt), and where their source is.
Qt-copyright.txt: the copyright holders and licences of Qt and of the libraries built into it.
Qt-translations-copyright.txt: Qt's own translations, built into ${TOLVENAR_EXECUTABLE}.exe, from Debian's package qt6-translations-l10n.
")
foreach(_dll ${TOLVENAR_MINGW_RUNTIME})
    # The real file: the compiler's path runs through ../ and links.
    file(REAL_PATH ${_dll} _real)
    tolvenar_debian_copyright(_copyright ${_real})
    get_filename_component(_package ${_copyright} DIRECTORY)
    get_filename_component(_package ${_package} NAME)
    get_filename_component(_name ${_dll} NAME)
    tolvenar_copy_licence(${_copyright} ${_package}.txt)
    list(APPEND TOLVENAR_LICENSE_FILES ${_package}.txt)
    string(APPEND _readme "${_package}.txt: ${_name}, from Debian's package ${_package}.\n")
endforeach()
string(APPEND _readme "
The GCC runtime libraries (libgcc_s, libstdc++) are under the GPL 3 with the
GCC Runtime Library Exception; winpthreads is under the MIT licence and the
notices its file names. Both texts are in the files above.
")
tolvenar_write_licence(README.txt "${_readme}")
list(REMOVE_DUPLICATES TOLVENAR_LICENSE_FILES)
list(TRANSFORM TOLVENAR_LICENSE_FILES PREPEND ${_licenses}/)
install(FILES ${TOLVENAR_LICENSE_FILES} DESTINATION licenses)

# The program file's icon, manifest and version record. It is Terminal
# Server aware: it writes nothing to the Windows folder or the machine's
# registry, which Remote Desktop would otherwise redirect for it.
function(tolvenar_add_platform_resources target)
    target_sources(${target} PRIVATE ${TOLVENAR_RC_FILE})
    set_property(SOURCE ${TOLVENAR_RC_FILE} APPEND PROPERTY OBJECT_DEPENDS
                 ${TOLVENAR_MANIFEST_FILE} ${TOLVENAR_ICO_PATH})
    target_link_options(${target} PRIVATE -Wl,--tsaware)
endfunction()

# Everything that ships is installed above, with the program.
function(tolvenar_install_platform_files)
endfunction()

# The floor that bench/wine_startup.sh starts beside the installed program;
# the benchmarks' own build has it when they are on.
if(NOT TOLVENAR_BENCH)
    include(${PROJECT_SOURCE_DIR}/bench/floor/floor.cmake)
endif()

# An installer and a portable zip of the same program folder. The installer
# is our own template (cmake/nsis/NSIS.template.in), which says what it does.
macro(tolvenar_platform_packaging)
    set(CPACK_GENERATOR "NSIS;ZIP")
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win32")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
    set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
    set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_MUI_ICON ${TOLVENAR_ICO_PATH})
    set(CPACK_NSIS_MUI_UNIICON ${TOLVENAR_ICO_PATH})
    set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
    set(CPACK_TOLVENAR_PROGRAM ${TOLVENAR_EXECUTABLE}.exe)
    set(CPACK_TOLVENAR_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${TOLVENAR_VERSION_MINOR_NUMBER}.0.0")
    set(CPACK_TOLVENAR_COPYRIGHT ${TOLVENAR_COPYRIGHT})
    # What finds the program open: the mutex it holds (platform_windows.cpp),
    # and its main window's class as Qt names it, by Qt's version.
    set(CPACK_TOLVENAR_MUTEX ${TOLVENAR_APP_ID})
    set(CPACK_TOLVENAR_WINDOW_CLASS "Qt${Qt6_VERSION_MAJOR}${Qt6_VERSION_MINOR}${Qt6_VERSION_PATCH}QWindowIcon")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackWindows.cmake)
endmacro()
