# The commands of the README: `make run`, `make test`, and `make check` (what CI adds).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test check build deps clean package windows web web-serve

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../app/zandrevo

# The suite runs the Windows game under Wine too; its build uses the native one, so it comes after.
test: build web
	BUILD=$(BUILD) JOBS=$(JOBS) scripts/build-windows
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The browser's site in build-web/site: the program built with emscripten against libraries
# compiled from Debian's sources (cached), with the pictures, sound library and icons the
# desktop build draws.
WEB_BUILD ?= build-web
web: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS) --target zandrevo_picture_files zandrevo_sound_library zandrevo_desktop_icons
	libs=$$(JOBS=$(JOBS) scripts/build-web-libs) && cmake -S . -B $(WEB_BUILD) -G Ninja \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DZANDREVO_WEB_LIBS=$$libs -DZANDREVO_HOST_BUILD=$(CURDIR)/$(BUILD)
	cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the site on 127.0.0.1, port 8080 or PORT=.
web-serve: web
	scripts/web-serve $(WEB_BUILD)/site

# -Werror builds with gcc and clang, the suite under ASan+UBSan and under TSan, formatting,
# a build without SDL, and every fuzz target; each build in its own folder (build-asan,
# build-tsan, build-headless).
check: deps
	JOBS=$(JOBS) scripts/check

# The Debian package, build/zandrevo_VERSION_ARCH.deb.
package: build
	cmake --build $(BUILD) --target package

# The Windows game, its zip and its installer, in build-windows/ (scripts/build-windows).
windows: deps
	BUILD=$(BUILD) JOBS=$(JOBS) scripts/build-windows

clean:
	rm -rf $(BUILD) build-asan build-tsan build-headless build-windows $(WEB_BUILD)
