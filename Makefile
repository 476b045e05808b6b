# The two commands: `make run` starts the calculator, `make test` runs the whole suite (a normal
# build, then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, a minute
# of each fuzzer, the Windows programs under Wine, and the packages). `make test-plain` is the
# quick one: the normal build's suite alone.
#
# Build folders: build/ (normal), build-asan/ (sanitizers), build-fuzz/ (fuzz/run.sh),
# build-package/ (the .deb), build-win32/ (the Windows programs, and build-win32-x64/ where the
# Wine test falls back to 64 bits). `make clean` removes all of them.
# Every core the machine has.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build
SANITIZE_BUILD := build-asan
PACKAGE_BUILD ?= build-package
WIN32_BUILD ?= build-win32

.PHONY: all deps build build-sanitize run test test-plain test-sanitize test-fuzz clean regenerate
.PHONY: windows test-windows package windows-package test-package windows-installer
.PHONY: test-windows-installer

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DJUV_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

# Builds the desktop program alone (and the guide F1 opens), no test and no benchmark.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target juvcalc
	exec $(BUILD)/src/app/juvcalc

# Rewrites every checked-in part that restates the program's declarations: the wiring listing
# (docs/wiring.txt) and the generated parts of the guide, the manual pages and the fuzzers'
# dictionaries (docs/regenerate.cpp). A test fails while any of them is stale. Test
# expectations are never rewritten here.
regenerate: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target juv-regenerate test_calculator
	$(BUILD)/docs/juv-regenerate . --write
	JUV_UPDATE_WIRING=1 $(BUILD)/tests/test_calculator --gtest_filter='NetworkMap.*'

test: test-plain test-sanitize test-fuzz test-windows test-windows-installer test-package

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS) -LE no-sanitize

# A minute each of the two libFuzzer targets, the formula evaluator and the script driver, in a
# clang build of their own (build-fuzz/, see fuzz/run.sh).
test-fuzz: deps
	@if [ -x fuzz/run.sh ]; then fuzz/run.sh; fi

# The native 32-bit Windows programs, cross-built with mingw-w64: build-win32/juvcalc.exe and
# build-win32/juvcalc-script.exe.
windows: deps
	cmake -S . -B $(WIN32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DJUV_TESTS=OFF -DJUV_BENCH=OFF
	cmake --build $(WIN32_BUILD) -j$(JOBS) --target juvcalc juvcalc-script

# The Windows programs under Wine: every scenario through juvcalc-script.exe, and juvcalc.exe
# under Xvfb driven with xdotool (tests/wine/run.sh).
test-windows: windows
	tests/wine/run.sh $(WIN32_BUILD)

# The Debian package, build-package/juvcalc_<version>_<arch>.deb, built from debian/ as Debian
# builds it (dpkg-buildpackage: Debian's compiler flags and all its hardening, the shared FLTK
# and C++ library, warnings not errors). dpkg-buildpackage writes into the folder above the
# sources, so it builds a fresh copy of the files git tracks, as they are in the working tree,
# in build-package/src/; the source package, the .deb, its debug symbols and the .changes land in
# build-package/.
package: deps
	rm -rf $(PACKAGE_BUILD)/src
	mkdir -p $(PACKAGE_BUILD)/src
	git ls-files -z | tar --null -T - --ignore-failed-read -cf - | tar -xf - -C $(PACKAGE_BUILD)/src
	cd $(PACKAGE_BUILD)/src && dpkg-buildpackage -us -uc -J$(JOBS)

# The Windows download, build-win32/juvcalc-<version>-win32.zip: the programs that make
# test-windows tests, the guide and the license.
windows-package: windows
	cd $(WIN32_BUILD) && cpack -G ZIP

# The Windows installer, build-win32/juvcalc-<version>.msi, made with wixl from
# packaging/windows/: the files the zip holds, installed for the user alone, a Start-menu
# shortcut and an entry in the list of installed programs.
windows-installer: windows
	packaging/windows/make-msi.sh $(WIN32_BUILD)

# The installer under Wine: install, upgrade over an older version, no downgrade, uninstall
# (tests/wine/installer-test.sh).
test-windows-installer: windows
	tests/wine/installer-test.sh $(WIN32_BUILD)

# The packages' own checks (tests/package): lintian, the unpacked programs, the zip's contents.
test-package: package windows-package
	tests/package/check-deb.sh $(PACKAGE_BUILD)
	tests/package/check-zip.sh $(WIN32_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-fuzz $(PACKAGE_BUILD) $(WIN32_BUILD) $(WIN32_BUILD)-x64
