# The same programs for 64-bit Windows (g++-mingw-w64-x86-64-win32). The Wine tests fall back to
# this build on machines that cannot run 32-bit code at all.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(JUV_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-i686.cmake)
