# A Debian package of the installed files: `cpack -G DEB` in the build tree.
set(CPACK_PACKAGE_NAME ${TOLVENAR_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR "The ${PROJECT_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${PROJECT_NAME} developers <developers@${TOLVENAR_WEB_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped, as the package manager shows it.
set(CPACK_PACKAGE_DESCRIPTION
    "Works out a body mass index from a weight and a height in metric or\nimperial units, and says what the index means.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries come from the binary's own links; on Debian 12 the platform
# plugin that draws on X ships in libqt6gui6, which is among them. The fonts
# the designs need are not linked, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# The About window's link opens the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# On Windows: an installer and a portable zip of the same program folder.
if(WIN32)
    set(CPACK_GENERATOR "NSIS;ZIP")
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win32")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
    # A Start menu shortcut "Tolvenar", straight in the Start menu's programs.
    set(CPACK_PACKAGE_EXECUTABLES ${TOLVENAR_EXECUTABLE} ${PROJECT_NAME})
    set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_MUI_ICON ${TOLVENAR_ICO_PATH})
    set(CPACK_NSIS_MUI_UNIICON ${TOLVENAR_ICO_PATH})
    set(CPACK_NSIS_INSTALLED_ICON_NAME ${TOLVENAR_EXECUTABLE}.exe)
    set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # Apps & features shows the size the files take.
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
        SectionGetSize 0 $0
        WriteRegDWORD SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${PROJECT_NAME}' 'EstimatedSize' $0")
    # The uninstaller removes the key that remembers the install folder, but
    # not the vendor's key above it; run where the template deletes icons,
    # after that key has gone.
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "
        DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackWindows.cmake)
endif()

include(CPack)
