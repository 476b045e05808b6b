# The Windows download, juvcalc-<version>-win32.zip (make windows-package): the programs, the
# guide and the license in one folder, made by CPack from the install rules. The version is the
# project's. The Debian package is made from debian/ by dpkg-buildpackage (make package), not
# here, so there is one way to make it.
if(NOT WIN32)
  return()
endif()

set(CPACK_PACKAGE_NAME juvcalc)
set(CPACK_PACKAGE_VENDOR "The JUV Calc authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "pocket calculator with a formula entry field, memory and a clock")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_GENERATOR ZIP)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_PACKAGE_FILE_NAME juvcalc-${PROJECT_VERSION}-win64)
else()
  set(CPACK_PACKAGE_FILE_NAME juvcalc-${PROJECT_VERSION}-win32)
endif()

include(CPack)
