# The two commands: `make run` starts the calculator, `make test` runs the whole suite (a normal
# build, then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer).
JOBS ?= 2
BUILD := build
SANITIZE_BUILD := build-asan

.PHONY: all deps build build-sanitize run test test-plain test-sanitize test-fuzz clean
.PHONY: windows test-windows

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DJUV_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/juvcalc ]; then exec $(BUILD)/src/app/juvcalc; \
	else echo "make run: $(BUILD)/src/app/juvcalc was not built (the desktop program needs FLTK 1.3)." >&2; exit 1; fi

test: test-plain test-sanitize test-fuzz test-windows

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS) -LE no-sanitize

# Bounded fuzzing of the formula evaluator (its own clang build).
test-fuzz: deps
	@if [ -x fuzz/run.sh ]; then fuzz/run.sh; fi

# The native 32-bit Windows programs, cross-built with mingw-w64: build-win32/juvcalc.exe and
# build-win32/juvcalc-script.exe.
windows: deps
	cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DJUV_TESTS=OFF -DJUV_BENCH=OFF
	cmake --build build-win32 -j$(JOBS) --target juvcalc juvcalc-script

# The Windows programs under Wine (scenarios, and the window under Xvfb).
test-windows: windows
	tests/wine/run.sh build-win32

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
