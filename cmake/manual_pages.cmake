# The manual page in each language of resources/man/po4a.cfg, translated
# from the English page by po4a with that language's PO file, and in Swiss
# German spelt from the German one; each configured as the English page is,
# and left uncompressed (a package build compresses them). A translation with
# an entry unfinished or fuzzy (po4a discards its page) fails the build: no
# page ships half in English.
#   cmake -DPO4A=... -DCONFIG=resources/man/po4a.cfg -DWORK=dir -DOUT=dir
#         -DLANGUAGES=ar;de;... -DSWISS=de_CH -DPAGE=tolvenar.1 -DPROJECT_NAME=... ... -P manual_pages.cmake
get_filename_component(_source ${CONFIG} DIRECTORY)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PO4A} --no-update --force --srcdir ${_source} --destdir ${WORK} ${CONFIG}
                RESULT_VARIABLE _status OUTPUT_VARIABLE _said ERROR_VARIABLE _said)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "po4a failed:\n${_said}")
endif()
set(_missing)
foreach(_language ${LANGUAGES})
    if(NOT EXISTS ${WORK}/${_language}/${PAGE}.in)
        list(APPEND _missing ${_language})
    endif()
endforeach()
if(_missing)
    list(JOIN _missing ", " _missing)
    message(FATAL_ERROR "${_said}The manual page's translations into ${_missing} are incomplete or fuzzy: "
                        "translate their entries in ${_source}/ (`cmake --build <build> --target "
                        "update_manual_page_translations` brings them in step with the English page first).")
endif()

# Swiss German writes "ss" for "ß", as the program does; a "ß" that the page
# names as a letter is written \[ss], which stays.
if(SWISS)
    string(REGEX REPLACE "_.*" "" _german ${SWISS})
    file(READ ${WORK}/${_german}/${PAGE}.in _page)
    string(REPLACE "ß" "ss" _page "${_page}")
    string(REPLACE "ẞ" "SS" _page "${_page}")
    file(MAKE_DIRECTORY ${WORK}/${SWISS})
    file(WRITE ${WORK}/${SWISS}/${PAGE}.in "${_page}")
endif()

# Each page is hyphenated by its language's rules: groff has German ones (in
# the reformed spelling, Switzerland's too) and French ones; for a language
# it has none for, English ones would break its words wrongly ("naveg-ador"),
# so its page is not hyphenated. The English page keeps groff's own.
set(_hyphenation_de ".mso den.tmac")
set(_hyphenation_fr ".mso fr.tmac")
set(_no_hyphenation ".nr HY 0\n.nh")

foreach(_language ${LANGUAGES} ${SWISS})
    string(REGEX REPLACE "_.*" "" _base ${_language})
    if(DEFINED _hyphenation_${_base})
        set(_hyphenation "${_hyphenation_${_base}}")
    else()
        set(_hyphenation "${_no_hyphenation}")
    endif()
    file(READ ${WORK}/${_language}/${PAGE}.in _page)
    string(REPLACE "\n.TH " "\n${_hyphenation}\n.TH " _page "${_page}")
    file(WRITE ${WORK}/${_language}/${PAGE}.in "${_page}")
    configure_file(${WORK}/${_language}/${PAGE}.in ${OUT}/${_language}/${PAGE} @ONLY)
    # Newer than what it was made from, even where its text is the same.
    file(TOUCH ${OUT}/${_language}/${PAGE})
endforeach()
