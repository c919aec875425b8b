# The packages of the installed files: what every platform's shares, then
# the platform's own (a Debian package on Linux; an installer and a zip on
# Windows).
set(CPACK_PACKAGE_NAME ${TOLVENAR_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR "The ${PROJECT_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${PROJECT_NAME} developers <developers@${TOLVENAR_WEB_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped, as the package manager shows it.
set(CPACK_PACKAGE_DESCRIPTION
    "Works out a body mass index from a weight and a height in metric or\nimperial units, and says what the index means.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

tolvenar_platform_packaging()

include(CPack)
