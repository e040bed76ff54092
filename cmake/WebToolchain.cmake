# The browser build: Debian's emscripten, with the libraries that scripts/build-web-libs made
# (ZANDREVO_WEB_LIBS, their install folder) found before the compiler's own.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(ZANDREVO_WEB_LIBS "$ENV{ZANDREVO_WEB_LIBS}" CACHE PATH "Where scripts/build-web-libs installed the libraries")
list(PREPEND CMAKE_FIND_ROOT_PATH ${ZANDREVO_WEB_LIBS})
