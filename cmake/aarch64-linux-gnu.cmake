# Cross-compiling the toolkit-free core and its tests for ARM64 Linux on Debian
# (g++-aarch64-linux-gnu). Its long double is the 128-bit quad format, so the digits come
# from the portable number type there. Test programs run under qemu-aarch64 (qemu-user),
# which takes the C library and its loader from the cross compiler's own tree.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(KVARELON_CROSS_PREFIX aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${KVARELON_CROSS_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${KVARELON_CROSS_PREFIX}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${KVARELON_CROSS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under qemu.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${KVARELON_CROSS_PREFIX})
