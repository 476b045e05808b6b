# Cross-compiling for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686-win32):
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
# The programs link the compiler's run-time libraries statically, so they need only the DLLs
# every Windows system has.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT DEFINED JUV_MINGW_PREFIX)  # cmake/mingw-w64-x86_64.cmake sets its own
  set(CMAKE_SYSTEM_PROCESSOR x86)
  set(JUV_MINGW_PREFIX i686-w64-mingw32)
endif()
set(CMAKE_C_COMPILER ${JUV_MINGW_PREFIX}-gcc-win32)
set(CMAKE_CXX_COMPILER ${JUV_MINGW_PREFIX}-g++-win32)
set(CMAKE_RC_COMPILER ${JUV_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${JUV_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
