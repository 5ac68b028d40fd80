# Cross-build for Windows with Debian's MinGW-w64 (x86_64, posix threads):
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
set(_processeur x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-commun.cmake)
# Programs built here run under Wine on the build machine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
