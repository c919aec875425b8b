# Flags every target of ours shares, as one interface target that each links.
add_library(tolvenar_flags INTERFACE)
add_library(Tolvenar::flags ALIAS tolvenar_flags)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tolvenar_flags INTERFACE -Wall -Wextra -Wpedantic)
    if(TOLVENAR_WERROR)
        target_compile_options(tolvenar_flags INTERFACE -Werror)
    endif()
elseif(MSVC)
    target_compile_options(tolvenar_flags INTERFACE /W4 $<$<BOOL:${TOLVENAR_WERROR}>:/WX>)
endif()

if(TOLVENAR_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(tolvenar_flags INTERFACE ${_san})
    target_link_options(tolvenar_flags INTERFACE ${_san})
endif()

# Coverage for libFuzzer in the code it fuzzes; the fuzz target links the
# fuzzer itself.
add_library(tolvenar_fuzz_coverage INTERFACE)
if(TOLVENAR_FUZZ)
    target_compile_options(tolvenar_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
endif()

# A release build on Debian gets the distribution's hardening flags, the same
# ones a Debian package build would use (stack protector, _FORTIFY_SOURCE,
# full RELRO; PIE is the compiler's default there). They are for Linux
# targets only: MinGW's linker, for one, knows no -z options.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND NOT TOLVENAR_SANITIZE)
    foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${_kind}
            OUTPUT_VARIABLE _value OUTPUT_STRIP_TRAILING_WHITESPACE)
        separate_arguments(_value UNIX_COMMAND "${_value}")
        set(_deb_${_kind} ${_value})
    endforeach()
    # The optimisation level and debug info stay CMake's choice.
    list(FILTER _deb_CXXFLAGS EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map")
    # Debian 13 adds stack clash and control-flow protection to these on the
    # architectures that have them; Debian 12 gives neither.
    target_compile_options(tolvenar_flags INTERFACE ${_deb_CPPFLAGS} ${_deb_CXXFLAGS})
    target_link_options(tolvenar_flags INTERFACE ${_deb_LDFLAGS})
    set(TOLVENAR_HARDENED ON)
endif()
