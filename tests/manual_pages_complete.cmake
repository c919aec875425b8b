# Every translation of the manual page is in step with the English page:
# po4a, bringing a copy of each PO file up to date with it, finds no entry
# unfinished, fuzzy or no longer in the page.
#   cmake -DPO4A=... -DMSGATTRIB=... -DCONFIG=resources/man/po4a.cfg -DWORK=dir -DLANGUAGES=ar;de;...
#         -P manual_pages_complete.cmake
get_filename_component(_source ${CONFIG} DIRECTORY)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(_language ${LANGUAGES})
    configure_file(${_source}/${_language}.po ${WORK}/${_language}.po COPYONLY)
endforeach()
# The copies in WORK are found before the originals and updated there.
execute_process(COMMAND ${PO4A} --no-translations --force --srcdir ${_source} --destdir ${WORK} ${CONFIG}
                RESULT_VARIABLE _status OUTPUT_VARIABLE _said ERROR_VARIABLE _said)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "po4a failed:\n${_said}")
endif()
set(_failed FALSE)
foreach(_language ${LANGUAGES})
    foreach(_kind untranslated only-fuzzy only-obsolete)
        execute_process(COMMAND ${MSGATTRIB} --${_kind} --no-wrap ${WORK}/${_language}.po
                        OUTPUT_VARIABLE _entries RESULT_VARIABLE _status)
        if(NOT _status EQUAL 0)
            message(FATAL_ERROR "msgattrib failed on ${_language}.po")
        endif()
        # The header is no entry.
        string(REGEX MATCHALL "\n(#~ )?msgid \"[^\"\n][^\n]*" _found "${_entries}")
        foreach(_entry ${_found})
            string(STRIP "${_entry}" _entry)
            message(SEND_ERROR "${_language}.po (${_kind}): ${_entry}")
            set(_failed TRUE)
        endforeach()
    endforeach()
endforeach()
if(_failed)
    message(FATAL_ERROR "Translate the entries above in ${_source}/, after "
                        "`cmake --build <build> --target update_manual_page_translations`.")
endif()
