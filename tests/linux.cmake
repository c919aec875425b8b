# The Linux build's tests: its test environment, and what only this system
# has (the program as a command, the desktop and package files, the manual
# pages, the listening test, the window suites on X11). Included from
# tests/CMakeLists.txt, as cmake/Linux.cmake names it; tests/windows.cmake
# defines the same hooks.

# The tests' tier unless they say otherwise: what runs in about a minute,
# with no screen reader, Wine or pristine root.
set(TOLVENAR_TEST_LABELS fast)
# Qt makes a runtime folder in /tmp for a program that has none (as under
# sudo or in CI). The tests always get one of their own in the build tree
# instead, made as Qt wants it, private to the user, so that they never
# touch the user's session either.
set(_runtime_dir ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${_runtime_dir})
file(CHMOD ${_runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(TOLVENAR_PLATFORM_TEST_ENV XDG_RUNTIME_DIR=${_runtime_dir})
# The language rows only this system has: LANGUAGE, which the C locale's
# messages ignore (tests/CMakeLists.txt).
set(TOLVENAR_PLATFORM_LANGUAGE_ROWS C:C)
# The decimal separator of Egyptian Arabic numbers as the system writes
# them, with Arabic-Indic digits: the Arabic one, as the locale's data has it.
set(TOLVENAR_EGYPT_DECIMAL_POINT "٫")

# A test of the program in a language, started in the given locales: Qt on
# Linux reads the language and the locale from the environment, and needs
# no compiled locale for either.
function(tolvenar_platform_language_test test)
endfunction()

# The program as a command, and the files a desktop and the package manager
# read, checked by their own tools; the latter once, in the plain build.
function(tolvenar_add_platform_tests)
    tolvenar_add_test(tst_commandline LIBRARIES tolvenar_runtime_widgets)
    target_compile_definitions(tst_commandline PRIVATE TOLVENAR_EXE="$<TARGET_FILE:tolvenar>")
    add_dependencies(tst_commandline tolvenar)

    # The windows' first paint in each language, pixel for pixel, against
    # reference pictures (tests/first_paint/), offscreen with the faces the
    # packages give; Debian 12 and 13 draw the same pixels. Each language in
    # a process started in it.
    qt_add_executable(tst_firstpaint tst_firstpaint.cpp)
    target_link_libraries(tst_firstpaint PRIVATE tolvenar_ui Qt6::Test tolvenar_flags)
    foreach(_row en:en_US de:de_DE ar:ar_EG he:he_IL)
        string(REPLACE ":" ";" _row ${_row})
        list(GET _row 0 _tag)
        list(GET _row 1 _locale)
        set(_env ${TOLVENAR_TEST_ENV})
        list(FILTER _env EXCLUDE REGEX "^(LC_ALL|LANGUAGE)=")
        add_test(NAME tst_firstpaint_${_tag} COMMAND tst_firstpaint)
        set_tests_properties(tst_firstpaint_${_tag} PROPERTIES LABELS "${TOLVENAR_TEST_LABELS}"
            ENVIRONMENT "${_env};TOLVENAR_FIRST_PAINT_LANGUAGE=${_tag};TOLVENAR_FIRST_PAINT_REFERENCES=${CMAKE_CURRENT_SOURCE_DIR}/first_paint"
            ENVIRONMENT_MODIFICATION "LANGUAGE=unset:;LC_ALL=unset:;LC_MESSAGES=unset:;LANG=set:${_locale}.UTF-8")
    endforeach()

    if(TOLVENAR_SANITIZE)
        return()
    endif()
    set(_check ${CMAKE_CURRENT_SOURCE_DIR}/debian_package.sh)
    # The validators' own verdicts; a test whose validator is not installed
    # is not run, and says so.
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(APPSTREAMCLI appstreamcli)
    add_test(NAME desktop_entry COMMAND ${DESKTOP_FILE_VALIDATE} ${TOLVENAR_DESKTOP_FILE})
    add_test(NAME appstream_metainfo COMMAND ${APPSTREAMCLI} validate --no-net --explain ${TOLVENAR_METAINFO_FILE})
    if(NOT DESKTOP_FILE_VALIDATE)
        set_tests_properties(desktop_entry PROPERTIES DISABLED TRUE)
    endif()
    if(NOT APPSTREAMCLI)
        set_tests_properties(appstream_metainfo PROPERTIES DISABLED TRUE)
    endif()
    set_tests_properties(desktop_entry appstream_metainfo PROPERTIES LABELS "${TOLVENAR_TEST_LABELS}")
    # The Debian package, built from debian/ by dpkg-buildpackage from two
    # copies of the tree (the same bytes from both) and passed by lintian;
    # its program's hardening; and its own tests by autopkgtest, against it
    # as apt installs it in a pristine root of this release. One build tree's
    # runs take turns (the lock), and each build tree has its own.
    set(_package_work ${PROJECT_BINARY_DIR}/debian-package)
    add_test(NAME debian_package
             COMMAND ${_check} build ${PROJECT_SOURCE_DIR} ${_package_work} ${PROJECT_VERSION})
    add_test(NAME debian_package_hardening COMMAND ${_check} hardening ${_package_work})
    add_test(NAME debian_package_autopkgtest COMMAND ${_check} autopkgtest ${_package_work})
    set_tests_properties(debian_package PROPERTIES FIXTURES_SETUP debian_package TIMEOUT 900)
    set_tests_properties(debian_package_hardening debian_package_autopkgtest PROPERTIES
                         FIXTURES_REQUIRED debian_package)
    set_tests_properties(debian_package debian_package_hardening debian_package_autopkgtest PROPERTIES
                         SKIP_RETURN_CODE 77 LABELS package RESOURCE_LOCK debian_package)
    # Alone: two builds on 8 cores and dpkg unpacking some 250 packages are
    # the suite's heaviest loads, and the window suites on X and the
    # listening test go by timing (beside it, About's placement on Debian 13
    # failed 2 runs in 3 until its check waited for the window manager).
    set_tests_properties(debian_package debian_package_autopkgtest PROPERTIES RUN_SERIAL TRUE)
    set_tests_properties(debian_package_autopkgtest PROPERTIES TIMEOUT 1200)
    # The manual page: every translation in step with the English page, and
    # each language's page as `man` shows it to that language's user.
    find_program(MSGATTRIB msgattrib)
    get_property(_man_languages GLOBAL PROPERTY TOLVENAR_MAN_LANGUAGES)
    add_test(NAME manual_page_translations_complete
             COMMAND ${CMAKE_COMMAND} -DPO4A=${PO4A} -DMSGATTRIB=${MSGATTRIB}
                     -DCONFIG=${PROJECT_SOURCE_DIR}/resources/man/po4a.cfg
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/man-check "-DLANGUAGES=${_man_languages}"
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/manual_pages_complete.cmake)
    add_test(NAME manual_pages COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/manual_pages.sh ${PROJECT_BINARY_DIR}
                                       ${TOLVENAR_EXECUTABLE})
    set_tests_properties(manual_pages PROPERTIES SKIP_RETURN_CODE 77)
    set_tests_properties(manual_page_translations_complete manual_pages PROPERTIES LABELS "${TOLVENAR_TEST_LABELS}")
    # What wayland_app_id reads from the program's protocol trace, in each
    # release's libwayland format.
    add_test(NAME wayland_trace COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland_trace.sh)
    set_tests_properties(wayland_trace PROPERTIES LABELS "${TOLVENAR_TEST_LABELS}")
    # What the Orca screen reader says as the program is driven by keys, in
    # English, German, Arabic (Egypt's digits) and Hebrew; one at a time, as
    # Orca runs once for a user.
    foreach(_row en:C.UTF-8 de:de_DE.UTF-8 ar:ar_EG.UTF-8 he:he_IL.UTF-8)
        string(REPLACE ":" ";" _row ${_row})
        list(GET _row 0 _language)
        list(GET _row 1 _locale)
        add_test(NAME orca_speech_${_language}
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/orca_speech.sh $<TARGET_FILE:tolvenar>
                         ${CMAKE_CURRENT_SOURCE_DIR}/orca_speech.tsv ${_language} ${_locale})
        set_tests_properties(orca_speech_${_language} PROPERTIES
            SKIP_RETURN_CODE 77 RESOURCE_LOCK orca TIMEOUT 600 LABELS listening)
    endforeach()
    # The window suites on an X server with a window manager, as X11
    # desktops show the windows: frames, placement, activation and what is
    # really drawn, which offscreen leaves out.
    foreach(_suite tst_mainwindow tst_aboutwindow "tst_translations;fits;errorBoxWhole;typedUnits;mirrored")
        list(POP_FRONT _suite _name)
        get_test_property(${_name} ENVIRONMENT _env)
        list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
        add_test(NAME ${_name}_x11 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/on_x11.sh $<TARGET_FILE:${_name}> ${_suite})
        set_tests_properties(${_name}_x11 PROPERTIES ENVIRONMENT "${_env}" SKIP_RETURN_CODE 77 TIMEOUT 300
                                                   LABELS x11)
    endforeach()
    # The About link opened through real keys typed on an X server.
    add_test(NAME about_link_keys
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/link_keys.sh $<TARGET_FILE:tolvenar> ${PROJECT_HOMEPAGE_URL})
    set_tests_properties(about_link_keys PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS x11
        ENVIRONMENT "${TOLVENAR_PLATFORM_TEST_ENV};DBUS_SESSION_BUS_ADDRESS=unix:path=${_runtime_dir}/no-bus")
    # The window suites on Wayland, and the app id and title the window
    # sends there, on a headless compositor that the fixture starts before
    # them and stops after them. It has one seat and one screen: one test at
    # a time uses it.
    set(_wayland_state ${PROJECT_BINARY_DIR}/wayland-session)
    set(_session ${CMAKE_CURRENT_SOURCE_DIR}/wayland_session.sh)
    add_test(NAME wayland_compositor_start COMMAND ${_session} start ${_wayland_state})
    add_test(NAME wayland_compositor_stop COMMAND ${_session} stop ${_wayland_state})
    set_tests_properties(wayland_compositor_start PROPERTIES FIXTURES_SETUP wayland)
    set_tests_properties(wayland_compositor_stop PROPERTIES FIXTURES_CLEANUP wayland)
    set(_wayland_tests wayland_compositor_start wayland_compositor_stop)
    foreach(_suite tst_mainwindow tst_aboutwindow)
        get_test_property(${_suite} ENVIRONMENT _env)
        list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
        add_test(NAME ${_suite}_wayland
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/on_wayland.sh ${_wayland_state} $<TARGET_FILE:${_suite}> -silent)
        set_tests_properties(${_suite}_wayland PROPERTIES ENVIRONMENT "${_env}")
        list(APPEND _wayland_tests ${_suite}_wayland)
    endforeach()
    add_test(NAME wayland_app_id COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland_app_id.sh ${_wayland_state}
                                         $<TARGET_FILE:tolvenar> ${TOLVENAR_DESKTOP_FILE})
    list(APPEND _wayland_tests wayland_app_id)
    set_tests_properties(${_wayland_tests} PROPERTIES SKIP_RETURN_CODE 77 LABELS wayland)
    # Five tries of 5 minutes at most (tests/on_wayland.sh).
    set_tests_properties(tst_mainwindow_wayland tst_aboutwindow_wayland wayland_app_id PROPERTIES
        FIXTURES_REQUIRED wayland RESOURCE_LOCK wayland TIMEOUT 1600)
    # The soak's memory bar, where the benchmarks are built.
    if(TOLVENAR_BENCH)
        add_test(NAME soak_memory COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/soak_memory.sh $<TARGET_FILE:soak>)
        set_tests_properties(soak_memory PROPERTIES ENVIRONMENT "${TOLVENAR_TEST_ENV}" SKIP_RETURN_CODE 77
                                                    TIMEOUT 300 LABELS soak)
    endif()
endfunction()
