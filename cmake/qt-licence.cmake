# Writes the note on Qt's licence and source that the Windows program ships,
# with Windows' line ends, from the record that the Qt for Windows build left
# beside its DLLs (source.txt: the source package and its full version, the
# configure line, the compiler's version), so that it names what those DLLs
# were built from.
#   cmake -DRECORD=source.txt -DTEMPLATE=licenses-qt.txt.in -DOUT=Qt.txt
#         -DQt6_VERSION=... -DTOLVENAR_QT_STYLE_PLUGIN_PATH=... -DTOLVENAR_WEB_HOST=...
#         -P qt-licence.cmake
if(NOT EXISTS "${RECORD}")
    message(FATAL_ERROR "${RECORD} is missing: this Qt for Windows does not say what it was built from. "
                        "Build it with scripts/windows.")
endif()
file(STRINGS "${RECORD}" _lines)
foreach(_field package version configure compiler)
    set(_value)
    foreach(_line IN LISTS _lines)
        if(_line MATCHES "^${_field}: (.+)$")
            set(_value "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if("${_value}" STREQUAL "")
        message(FATAL_ERROR "${RECORD} names no ${_field}")
    endif()
    set(_${_field} "${_value}")
endforeach()
set(TOLVENAR_QT_SOURCE_PACKAGE "${_package}")
set(TOLVENAR_QT_DEBIAN_VERSION "${_version}")
set(TOLVENAR_QT_CONFIGURE "${_configure}")
set(TOLVENAR_MINGW_VERSION "${_compiler}")
file(READ "${TEMPLATE}" _text)
string(CONFIGURE "${_text}" _text @ONLY)
string(REPLACE "\r\n" "\n" _text "${_text}")
string(REPLACE "\n" "\r\n" _text "${_text}")
file(WRITE "${OUT}" "${_text}")
