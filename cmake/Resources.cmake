# The icon's pixels as a generated header, made at build time: the design's
# 32 x 32 PNG, and the Windows icon file's pictures of the other sizes a
# window's icon is shown at (title bars at 100 and 150 %, task bars).
add_executable(embed_icon ${PROJECT_SOURCE_DIR}/resources/embed_icon.cpp)
target_link_libraries(embed_icon PRIVATE Qt6::Gui tolvenar_flags)
set(TOLVENAR_ICO_PATH ${PROJECT_SOURCE_DIR}/resources/tolvenar.ico)
set(TOLVENAR_WINDOW_ICON_SIZES 16 24 32 48)

# For the one target that shows the icon; the rule lives in its directory.
function(tolvenar_add_icon_resource target)
    set(header ${CMAKE_CURRENT_BINARY_DIR}/iconpixels.h)
    add_custom_command(
        OUTPUT ${header}
        # Named bare, so that a cross build runs it through its emulator.
        COMMAND embed_icon ${PROJECT_SOURCE_DIR}/resources/tolvenar.png ${TOLVENAR_ICO_PATH} ${header}
                ${TOLVENAR_WINDOW_ICON_SIZES}
        DEPENDS embed_icon ${PROJECT_SOURCE_DIR}/resources/tolvenar.png ${TOLVENAR_ICO_PATH}
        COMMENT "Embedding the icon's pixels")
    target_sources(${target} PRIVATE ${header})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# The Windows version record, file icon and application manifest. The script
# is generated on every platform, so its fields can be checked where it cannot
# be compiled; the Windows build compiles it into the program
# (cmake/Windows.cmake).
set(TOLVENAR_MANIFEST_FILE ${PROJECT_BINARY_DIR}/generated/tolvenar.manifest)
configure_file(${PROJECT_SOURCE_DIR}/resources/tolvenar.manifest.in ${TOLVENAR_MANIFEST_FILE} @ONLY)
set(TOLVENAR_RC_FILE ${PROJECT_BINARY_DIR}/generated/tolvenar.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/tolvenar.rc.in ${TOLVENAR_RC_FILE} @ONLY)
