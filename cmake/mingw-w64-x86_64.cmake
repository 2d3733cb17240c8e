# Cross-compiling the Windows program on Debian with mingw-w64 (g++-mingw-w64-x86-64-posix).
# Its long double is the same 80-bit format as on Linux, which the digits depend on.
# Everything is linked statically, so the program needs no DLL beyond Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KVARELON_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KVARELON_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVARELON_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KVARELON_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KVARELON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Test programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
