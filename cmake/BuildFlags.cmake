# Flags every target of ours shares, as one interface target that each links.
add_library(tolvenar_flags INTERFACE)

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
