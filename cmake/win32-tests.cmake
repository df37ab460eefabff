# The 32-bit test programs: the library's toolchain, with the compiler that has POSIX threads, which GoogleTest needs.
include(${CMAKE_CURRENT_LIST_DIR}/win32.cmake)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
