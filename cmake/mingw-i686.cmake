# Cross-build for Windows with Debian's MinGW-w64 (i686, posix threads):
#   cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
set(_processeur i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-commun.cmake)
