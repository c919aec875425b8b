# The note on Qt's licence names exactly what the Qt build recorded of its
# source, a security update's revision too, whatever the build machine has
# installed; a record without a version gives no note.
#   cmake -DGENERATOR=qt-licence.cmake -DTEMPLATE=licenses-qt.txt.in -DFIXTURES=dir -DWORK=dir
#         -P qt_licence_note.cmake
file(REMOVE_RECURSE ${WORK})
function(write_note record out result)
    execute_process(COMMAND ${CMAKE_COMMAND} -DRECORD=${FIXTURES}/${record} -DTEMPLATE=${TEMPLATE}
                            -DOUT=${WORK}/${out} -DQt6_VERSION=6.4.2 -DTOLVENAR_WEB_HOST=www.example
                            "-DTOLVENAR_QT_STYLE_PLUGIN_PATH=styles\\qwindowsvistastyle.dll" -P ${GENERATOR}
                    RESULT_VARIABLE _status OUTPUT_QUIET ERROR_QUIET)
    set(${result} ${_status} PARENT_SCOPE)
endfunction()

write_note(security-update.txt Qt.txt _status)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "no note from a whole record")
endif()
# file(READ) gives the text without its carriage returns.
file(READ ${WORK}/Qt.txt _note)
foreach(_expected
        "\n    qt6-base, version 6.4.2+dfsg-10+deb12u1\n"
        "\n    apt-get source qt6-base=6.4.2+dfsg-10+deb12u1\n"
        "\n    configure -release -shared -xplatform win32-g++ -qt-host-path /usr -no-direct2d\n"
        "MinGW-w64's GCC 12 for i686-w64-mingw32"
        "ships these files of Qt 6.4.2,"
        "styles\\qwindowsvistastyle.dll")
    string(FIND "${_note}" "${_expected}" _at)
    if(_at LESS 0)
        message(SEND_ERROR "the note lacks \"${_expected}\"")
    endif()
endforeach()
if(_note MATCHES "@[A-Za-z_0-9]+@")
    message(SEND_ERROR "the note has a placeholder left")
endif()
# Windows' line ends: a carriage return for every line feed.
file(SIZE ${WORK}/Qt.txt _bytes)
string(LENGTH "${_note}" _length)
string(REGEX MATCHALL "\n" _lines "${_note}")
list(LENGTH _lines _lines)
math(EXPR _crlf "${_length} + ${_lines}")
if(NOT _bytes EQUAL _crlf)
    message(SEND_ERROR "the note has Unix line ends")
endif()

write_note(no-version.txt Qt-incomplete.txt _status)
if(_status EQUAL 0 OR EXISTS ${WORK}/Qt-incomplete.txt)
    message(SEND_ERROR "a record without a version gave a note")
endif()
