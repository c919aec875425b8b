# The packages of the installed files that CPack makes: what every
# platform's share, then the platform's own (an installer and a zip on
# Windows). Linux's package is Debian's own, built from debian/ by debhelper,
# so there CPack has nothing to make.
tolvenar_platform_packaging()
if(NOT CPACK_GENERATOR)
    return()
endif()
set(CPACK_PACKAGE_NAME ${TOLVENAR_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR "The ${PROJECT_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${PROJECT_NAME} developers <developers@${TOLVENAR_WEB_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

include(CPack)
