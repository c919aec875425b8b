# The Windows build, cross-built here with MinGW-w64: what it runs under Wine
# (the build-time tools and the tests) and what it ships. Included from the
# top CMakeLists.txt, whose one platform condition picks this file or
# cmake/Linux.cmake; both define the same hooks.

set(TOLVENAR_PLATFORM_SOURCE platform_windows.cpp)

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
set(TOLVENAR_MINGW_RUNTIME_DIR ${PROJECT_BINARY_DIR}/mingw-runtime)
file(COPY ${TOLVENAR_MINGW_RUNTIME} DESTINATION ${TOLVENAR_MINGW_RUNTIME_DIR})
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
# Every program of ours that the build or a test runs goes through it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# What ships: the program folder holds the program, the Qt DLLs it uses, the
# windows platform plugin, the native style and the compiler's runtime, and
# nothing else (the icon is embedded as pixels, so no image format plugin).
# install(RUNTIME_DEPENDENCIES) is not there in a cross build: they are named.
set(CMAKE_INSTALL_BINDIR .)
find_program(TOLVENAR_MINGW_STRIP ${CMAKE_CXX_COMPILER_TARGET}strip
             NAMES i686-w64-mingw32-strip REQUIRED)
foreach(_dll ${TOLVENAR_MINGW_RUNTIME})
    get_filename_component(_name ${_dll} NAME)
    # Debian's copies carry their debug sections: 21 MB for libstdc++ alone.
    execute_process(COMMAND ${TOLVENAR_MINGW_STRIP} --strip-unneeded ${TOLVENAR_MINGW_RUNTIME_DIR}/${_name}
                    COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${TOLVENAR_MINGW_RUNTIME_DIR}/${_name} DESTINATION .)
endforeach()
foreach(_module Core Gui Widgets)
    install(FILES ${TOLVENAR_QT_BIN_DIR}/Qt6${_module}.dll DESTINATION .)
endforeach()
install(FILES ${TOLVENAR_QT_PLUGIN_DIR}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${TOLVENAR_QT_PLUGIN_DIR}/styles/qwindowsvistastyle.dll DESTINATION styles)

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

# The program file's icon and version record.
function(tolvenar_add_platform_resources target)
    target_sources(${target} PRIVATE ${TOLVENAR_RC_FILE})
endfunction()

# Everything that ships is installed above, with the program.
function(tolvenar_install_platform_files)
endfunction()

# Offscreen on Windows reads its fonts from one folder only: the
# metric-compatible faces the Linux build uses.
tolvenar_wine_path(_fonts /usr/share/fonts/truetype/liberation2)
set(TOLVENAR_PLATFORM_TEST_ENV "QT_QPA_FONTDIR=${_fonts}")

# Wine gives a program the display language that LANG names, but takes its
# regional settings (the numbers' format) from the Unix locale only where
# that is compiled, and says en-US otherwise. The locales that the tests start
# with are compiled into the build tree, and Wine reads them from there,
# leaving the machine's own as they are. Each program writes its regional
# settings into the prefix's registry as it starts, where every program in
# the prefix reads them, so the language tests run while no other test does
# (which also keeps their windows from taking the activation from the other
# suites' windows in the virtual desktop).
function(tolvenar_platform_language_test test)
    set(_dir ${PROJECT_BINARY_DIR}/locales)
    foreach(_locale ${ARGN})
        set(_out ${_dir}/${_locale}.UTF-8)
        if(NOT TARGET tolvenar_locale_${_locale})
            add_custom_command(OUTPUT ${_out}/LC_NUMERIC
                               COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
                               COMMAND localedef -i ${_locale} -f UTF-8 ${_out}
                               COMMENT "Compiling the locale ${_locale}.UTF-8 for the tests under Wine")
            add_custom_target(tolvenar_locale_${_locale} ALL DEPENDS ${_out}/LC_NUMERIC)
        endif()
    endforeach()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LOCPATH=${_dir}")
    set_property(TEST ${test} PROPERTY RUN_SERIAL ON)
endfunction()

# The Windows program file, its install folder and its installer, under
# Wine. The command line answers in message boxes here, which no console
# test can read.
function(tolvenar_add_platform_tests)
    tolvenar_add_test(tst_programfile)
    target_compile_definitions(tst_programfile PRIVATE TOLVENAR_EXE="$<TARGET_FILE:tolvenar>")
    target_link_libraries(tst_programfile PRIVATE version)
    add_dependencies(tst_programfile tolvenar)
    set(_check ${CMAKE_CURRENT_SOURCE_DIR}/windows_package.sh)
    add_test(NAME windows_folder COMMAND ${_check} folder ${PROJECT_BINARY_DIR})
    add_test(NAME windows_installer COMMAND ${_check} installer ${PROJECT_BINARY_DIR})
    set_tests_properties(windows_folder windows_installer PROPERTIES SKIP_RETURN_CODE 77 LABELS installer)
endfunction()

# An installer and a portable zip of the same program folder.
macro(tolvenar_platform_packaging)
    set(CPACK_GENERATOR "NSIS;ZIP")
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win32")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
    # A Start menu shortcut "Tolvenar", straight in the Start menu's programs.
    set(CPACK_PACKAGE_EXECUTABLES ${TOLVENAR_EXECUTABLE} ${PROJECT_NAME})
    set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_MUI_ICON ${TOLVENAR_ICO_PATH})
    set(CPACK_NSIS_MUI_UNIICON ${TOLVENAR_ICO_PATH})
    set(CPACK_NSIS_INSTALLED_ICON_NAME ${TOLVENAR_EXECUTABLE}.exe)
    set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # Apps & features shows the size the files take.
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
        SectionGetSize 0 $0
        WriteRegDWORD SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${PROJECT_NAME}' 'EstimatedSize' $0")
    # The uninstaller removes the key that remembers the install folder, but
    # not the vendor's key above it; run where the template deletes icons,
    # after that key has gone.
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "
        DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackWindows.cmake)
endmacro()
