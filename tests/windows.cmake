# The Windows build's tests, all of them under Wine: their test environment,
# and what only this system has (the program file, its install folder, the
# installer and the zip). Included from tests/CMakeLists.txt, as
# cmake/Windows.cmake names it; tests/linux.cmake defines the same hooks.

set(TOLVENAR_TEST_LABELS wine)
# Offscreen on Windows reads its fonts from one folder only: the
# metric-compatible faces the Linux build uses (Liberation 2: its own folder
# on Debian 12, the plain liberation one from Debian 13 on), and for the
# Arabic letters they lack, the face Wine has for them (its Tahoma, from
# fonts-wine), or else DejaVu Sans. Linked into one folder of the build's.
set(_fonts_dir ${PROJECT_BINARY_DIR}/test-fonts)
file(REMOVE_RECURSE ${_fonts_dir})
file(MAKE_DIRECTORY ${_fonts_dir})
foreach(_dir /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
    if(EXISTS ${_dir}/LiberationSans-Regular.ttf)
        file(GLOB _faces ${_dir}/Liberation*.ttf)
        break()
    endif()
endforeach()
if(EXISTS /usr/share/wine/fonts/tahoma.ttf)
    file(GLOB _arabic /usr/share/wine/fonts/tahoma*.ttf)
else()
    set(_arabic /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
endif()
foreach(_face ${_faces} ${_arabic})
    get_filename_component(_name ${_face} NAME)
    file(CREATE_LINK ${_face} ${_fonts_dir}/${_name} SYMBOLIC)
endforeach()
tolvenar_wine_path(_fonts ${_fonts_dir})
set(TOLVENAR_PLATFORM_TEST_ENV "QT_QPA_FONTDIR=${_fonts}")
# Windows has no LANGUAGE: its display language is the one setting (under
# Wine, what Wine makes of the environment), so no row of its own.
set(TOLVENAR_PLATFORM_LANGUAGE_ROWS)
# The decimal separator of Egyptian Arabic numbers as the system writes
# them, with Arabic-Indic digits: a dot in Wine's regional settings for
# ar-EG (and Windows' by default), where Linux's locale data has U+066B.
set(TOLVENAR_EGYPT_DECIMAL_POINT ".")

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
    # Reads a shortcut's comment through the shell, for the installer's check
    # of it in each language; linked whole, so that it runs with no DLL path.
    add_executable(shortcut_comment shortcut_comment.cpp)
    target_link_libraries(shortcut_comment PRIVATE tolvenar_flags ole32 uuid shell32)
    target_link_options(shortcut_comment PRIVATE -static)
    set(_check ${CMAKE_CURRENT_SOURCE_DIR}/windows_package.sh)
    add_test(NAME windows_folder COMMAND ${_check} folder ${PROJECT_BINARY_DIR} ${TOLVENAR_QT_STYLE_PLUGIN}
             ${TOLVENAR_QT_SOURCE_RECORD})
    add_test(NAME windows_installer COMMAND ${_check} installer ${PROJECT_BINARY_DIR} ${TOLVENAR_QT_STYLE_PLUGIN}
             ${TOLVENAR_QT_SOURCE_RECORD} $<TARGET_FILE:shortcut_comment>)
    add_test(NAME windows_zip COMMAND ${_check} zip ${PROJECT_BINARY_DIR} ${TOLVENAR_QT_STYLE_PLUGIN}
             ${TOLVENAR_QT_SOURCE_RECORD})
    set_tests_properties(windows_folder windows_installer windows_zip PROPERTIES SKIP_RETURN_CODE 77
                         LABELS "${TOLVENAR_TEST_LABELS};installer")
    # Both make their package with cpack, whose install step writes the same
    # folder of the build tree.
    set_tests_properties(windows_installer windows_zip PROPERTIES RESOURCE_LOCK cpack)
    add_test(NAME qt_licence_note
             COMMAND ${CMAKE_COMMAND} -DGENERATOR=${PROJECT_SOURCE_DIR}/cmake/qt-licence.cmake
                     -DTEMPLATE=${PROJECT_SOURCE_DIR}/resources/licenses-qt.txt.in
                     -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/qt-licence -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qt-licence
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/qt_licence_note.cmake)
    set_tests_properties(qt_licence_note PROPERTIES LABELS "${TOLVENAR_TEST_LABELS}")

    # What the program hands a screen reader through UI Automation, under
    # Wine with a UI Automation core of the test's own that says a client
    # listens and writes down what it is told (tests/windows_listening.sh).
    # The core and the client that asks for the window's element are linked
    # whole, so that they run with no DLL path.
    add_library(uiautomationcore_standin SHARED uiautomationcore_standin.cpp)
    set_target_properties(uiautomationcore_standin PROPERTIES OUTPUT_NAME uiautomationcore PREFIX "")
    target_link_libraries(uiautomationcore_standin PRIVATE tolvenar_flags oleaut32)
    # Exported by their plain names, as the core's are.
    target_link_options(uiautomationcore_standin PRIVATE -static -Wl,--kill-at)
    add_executable(uia_client uia_client.cpp)
    target_link_libraries(uia_client PRIVATE tolvenar_flags)
    target_link_options(uia_client PRIVATE -static)
    add_test(NAME windows_listening
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_listening.sh ${PROJECT_BINARY_DIR} $<TARGET_FILE:tolvenar>
                     $<TARGET_FILE:uiautomationcore_standin> $<TARGET_FILE:uia_client>
                     ${CMAKE_CURRENT_SOURCE_DIR}/windows_listening.tsv ${PROJECT_SOURCE_DIR}
                     ${TOLVENAR_QT_PLUGIN_DIR}/platforms/qwindows.dll)
    # It picks the windows platform itself, so it runs once, in the first pass.
    set_tests_properties(windows_listening PROPERTIES SKIP_RETURN_CODE 77 LABELS "${TOLVENAR_TEST_LABELS};listening;own_platform")
    # Its keys go to the display's focused window: no other test runs meanwhile.
    tolvenar_platform_language_test(windows_listening en_US de_DE)
endfunction()
