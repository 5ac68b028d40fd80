# Cross-build for Windows with Debian's MinGW-w64 (x86_64, posix threads):
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_prefixe x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_prefixe}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_prefixe}-g++-posix)
set(CMAKE_RC_COMPILER ${_prefixe}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${_prefixe})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Programs built here run under Wine on the build machine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
