# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix thread model is the one
# in which std::thread and std::mutex exist; the default (win32) compilers lack them.
# ZANDREVO_WINDOWS_LIBS names the folder the Windows libraries were installed into
# (scripts/build-windows-libs prints it); libraries and headers are looked for there and in
# mingw's own folder only, never among the build machine's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib CACHE FILEPATH "")

set(ZANDREVO_WINDOWS_LIBS "" CACHE PATH "Where the Windows builds of the libraries are installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZANDREVO_WINDOWS_LIBS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZANDREVO_WINDOWS_LIBS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
