# Every translation is complete: lupdate, run over the sources into a copy of
# each .ts file, finds no text without a translation (new, unfinished or
# empty) and none that the sources no longer have (vanished or obsolete).
#   cmake -DLUPDATE=... -DWORK=dir -DTS_FILES=a.ts;b.ts -DSOURCES=x.cpp;y.cpp -DINCLUDE=src
#         -P translations_complete.cmake
if(NOT TS_FILES OR NOT SOURCES)
    message(FATAL_ERROR "No translations or no sources given")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(_failed FALSE)
foreach(_ts ${TS_FILES})
    get_filename_component(_name ${_ts} NAME)
    configure_file(${_ts} ${WORK}/${_name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -silent -locations none -I ${INCLUDE} ${SOURCES} -ts ${WORK}/${_name}
                    RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${_name}")
    endif()
    file(READ ${WORK}/${_name} _updated)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\""
           _incomplete "${_updated}")
    # An empty translation shows the English text.
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation( [^>]*)?(/>|></translation>)"
           _empty "${_updated}")
    list(APPEND _incomplete ${_empty})
    foreach(_entry ${_incomplete})
        string(REGEX REPLACE "[ \n]+" " " _entry "${_entry}")
        message(SEND_ERROR "${_name}: ${_entry}")
        set(_failed TRUE)
    endforeach()
endforeach()
if(_failed)
    message(FATAL_ERROR "Translate the entries above in translations/, or drop them with "
                        "`cmake --build <build> --target update_translations`.")
endif()
