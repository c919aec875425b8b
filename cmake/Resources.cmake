# The icon, embedded in a library through a Qt resource.
function(tolvenar_add_icon_resource target)
    qt_add_resources(${target} tolvenar_icons
        PREFIX /icons
        BASE ${PROJECT_SOURCE_DIR}/resources
        FILES ${PROJECT_SOURCE_DIR}/resources/tolvenar.png)
endfunction()

# The Windows version record and file icon. The script is generated on every
# platform, so its fields can be checked where it cannot be compiled.
set(TOLVENAR_ICO_PATH ${PROJECT_SOURCE_DIR}/resources/tolvenar.ico)
set(TOLVENAR_RC_FILE ${PROJECT_BINARY_DIR}/generated/tolvenar.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/tolvenar.rc.in ${TOLVENAR_RC_FILE} @ONLY)

function(tolvenar_add_platform_resources target)
    if(WIN32)
        target_sources(${target} PRIVATE ${TOLVENAR_RC_FILE})
    endif()
endfunction()
