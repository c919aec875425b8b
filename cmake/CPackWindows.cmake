# Read by CPack for each generator of the Windows build: the installer is
# named as an installer, the zip as the program folder it holds.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
