# The packages, made by CPack from the install rules:
# - on Linux, the Debian package juvcalc_<version>_<arch>.deb (make package);
# - on Windows (the mingw-w64 cross build), the download juvcalc-<version>-win32.zip (make
#   windows-package), the programs, the guide and the license in one folder.
# The version is the project's.
set(JUV_PACKAGE_MAINTAINER "JUV Calc maintainers <maintainers@juvcalc.org>"
    CACHE STRING "The Debian package's maintainer, as \"Name <address>\"")

set(CPACK_PACKAGE_NAME juvcalc)
set(CPACK_PACKAGE_VENDOR "The JUV Calc authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "pocket calculator with a formula entry field, memory and a clock")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_PACKAGE_FILE_NAME juvcalc-${PROJECT_VERSION}-win64)
  else()
    set(CPACK_PACKAGE_FILE_NAME juvcalc-${PROJECT_VERSION}-win32)
  endif()
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${JUV_PACKAGE_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://juvcalc.org/)
  # Depends: worked out by dpkg-shlibdeps from the programs' shared libraries.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The long description; CPack puts the summary above it and indents it as the control file
  # wants, an empty line becoming " .".
  string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
         "JUV Calc is a small desktop calculator in one window, worked with the mouse"
         "like a pocket calculator: a fifteen-digit display with grouped digits, the"
         "four basic operations and two more, square, square root, factorial, sign"
         "change, a memory with five keys and an exchange of the two operands."
         ""
         "A whole formula can also be typed into the entry field: the usual operators,"
         "powers, whole-number division and remainder, the constants pi, e and c, and"
         "trigonometric (in radians or degrees), hyperbolic, logarithmic and rounding"
         "functions. A clock shows the time, the date and the day of the week."
         ""
         "The package also holds juvcalc-script, which runs the same calculator from a"
         "script of key presses and formulas, without a window.")
endif()

include(CPack)
