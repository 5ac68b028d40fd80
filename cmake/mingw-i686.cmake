# Cross-build for Windows with Debian's MinGW-w64 (i686, posix threads):
#   cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(_prefixe i686-w64-mingw32)
set(CMAKE_C_COMPILER ${_prefixe}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_prefixe}-g++-posix)
set(CMAKE_RC_COMPILER ${_prefixe}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${_prefixe})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
