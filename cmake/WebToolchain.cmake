# The browser build: Debian's emscripten, with the libraries that scripts/build-web-libs made
# (ZANDREVO_WEB_LIBS, their install folder) found before the compiler's own.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(ZANDREVO_WEB_LIBS "$ENV{ZANDREVO_WEB_LIBS}" CACHE PATH "Where scripts/build-web-libs installed the libraries")
list(PREPEND CMAKE_FIND_ROOT_PATH ${ZANDREVO_WEB_LIBS})
# emcc runs node scripts that need Debian's node modules, also where node is not Debian's own.
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
