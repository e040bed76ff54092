# The commands of the README: `make run`, `make test`, and `make check` (what CI adds).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test check build deps clean package windows

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../app/zandrevo

# The suite runs the Windows game under Wine too; its build uses the native one, so it comes after.
test: build
	BUILD=$(BUILD) JOBS=$(JOBS) scripts/build-windows
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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
	rm -rf $(BUILD) build-asan build-tsan build-headless build-windows
