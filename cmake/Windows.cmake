# The Windows build, cross-built here with MinGW-w64: what it runs under Wine
# (the build-time tools and the tests) and what it ships.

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
# The native style's plugin is named for the styles it holds: Vista's up to
# Qt 6.6, Vista's and Windows 11's together from 6.7 on.
if(Qt6_VERSION VERSION_LESS 6.7)
    set(TOLVENAR_QT_STYLE_PLUGIN styles/qwindowsvistastyle.dll)
else()
    set(TOLVENAR_QT_STYLE_PLUGIN styles/qmodernwindowsstyle.dll)
endif()
install(FILES ${TOLVENAR_QT_PLUGIN_DIR}/${TOLVENAR_QT_STYLE_PLUGIN} DESTINATION styles)
