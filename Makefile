# The two commands: `make run` opens the window, `make test` runs every test.
# Both install the Debian packages they need first, and build in build/: `make run` only
# the program, `make test` everything. Every build tree is configured by its preset in
# CMakePresets.json (`cmake --preset NAME`, with -B where a variable here moves the tree).

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test program build configure deps screenshot

run: program
	$(BUILD)/Vexa

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target Vexa

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake --preset default -B $(BUILD) $(CMAKE_FLAGS)

deps:
	@tools/install-deps build

# The README's pictures of the window and of each of the flight window's pages at 96 and
# 144 dpi (docs/planner-DPI-N.png, N the page's number from 1), taken under a virtual X display.
PLANNER_PAGES = 1 2 3 4 5 6

screenshot: program
	@tools/install-deps screenshot
	tools/screenshot $(BUILD)/Vexa docs/window.png
	for dpi in 96 144; do \
	  SCREENSHOT_DPI=$$dpi tools/screenshot $(BUILD)/Vexa $(BUILD)/window-$$dpi.png \
	    $(foreach page,$(PLANNER_PAGES),docs/planner-$$dpi-$(page).png) || exit 1; \
	done
	tools/shrink-png docs/window.png docs/planner-*.png

# Fuzzing: the libFuzzer targets of the core, built with Clang in build-fuzz/, each run for
# FUZZ_SECONDS from a scratch copy of its seed corpus in fuzz/corpus/; any finding fails.
FUZZ_SECONDS ?= 180

.PHONY: fuzz test-asan

fuzz:
	@tools/install-deps build fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/fuzz

# Every test, the GUI tests included, with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in build-asan/; the build runs the tests' listing under them too.
ASAN_BUILD ?= build-asan
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan:
	@tools/install-deps build
	cmake --preset asan -B $(ASAN_BUILD) $(CMAKE_FLAGS)
	$(ASAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)

# Benchmarks: the real window against bare Qt, built in build-bench/ (Release, -O2); prints
# the figures table of README's Performance section. bench-build only builds them.
.PHONY: bench bench-build memcheck

bench:
	@tools/install-deps build bench
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/bench

bench-build:
	@tools/install-deps build bench
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/bench build

# A short session with the real window under valgrind's memcheck, on the offscreen platform;
# fails on memory errors and definite leaks.
memcheck:
	@tools/install-deps build bench memcheck
	tools/memcheck

# The same digits on x86-64 Linux, Windows, ARM64 Linux and in the browser: the window's
# texts for DIGITS_COUNT random speeds from the native build, from the mingw-w64 build under
# Wine, from the ARM64 build (portable number type) under qemu and from the WebAssembly build
# under Node, compared line by line.
DIGITS_COUNT ?= 1000000

.PHONY: digits-crosscheck

digits-crosscheck:
	@tools/install-deps build windows arm64 web
	JOBS=$(JOBS) tools/digits-crosscheck $(DIGITS_COUNT)

# The Debian package, built with dpkg-buildpackage from the installed tree, into dist/;
# check-package builds it and holds it, its desktop entry and its metainfo to lintian,
# desktop-file-validate and appstreamcli: any error or warning fails.
.PHONY: deb check-package

deb:
	@tools/install-deps build deb
	CMAKE_FLAGS="$(CMAKE_FLAGS)" JOBS=$(JOBS) tools/deb

check-package:
	@tools/install-deps build deb check-package
	CMAKE_FLAGS="$(CMAKE_FLAGS)" JOBS=$(JOBS) tools/check-package

# The Windows program, cross-built with mingw-w64 in build-windows/: dist/Kvarelon.exe (one
# file, statically linked) and its installer dist/Kvarelon-<version>-setup.exe.
# test-windows runs the core's unit tests and the window's tests under Wine on an Xvfb
# display of their own, in a Wine prefix of their own inside build-windows/.
WINDOWS_BUILD ?= build-windows
WINDOWS_CONFIGURE = cmake --preset windows -B $(WINDOWS_BUILD) $(CMAKE_FLAGS)

.PHONY: windows test-windows screenshot-windows bench-windows

windows:
	@tools/install-deps windows
	$(WINDOWS_CONFIGURE)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target Kvarelon KvarelonSetup
	mkdir -p dist
	cp $(WINDOWS_BUILD)/Kvarelon.exe $(WINDOWS_BUILD)/Kvarelon-*-setup.exe dist/
	@ls -l dist/Kvarelon.exe dist/Kvarelon-*-setup.exe

test-windows:
	@tools/install-deps windows
	$(WINDOWS_CONFIGURE)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	tools/wine-run $(WINDOWS_BUILD) ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# The toolkit-free core and its unit tests for ARM64 Linux, cross-built with the portable
# number type in build-arm64/ (GoogleTest from Debian's sources, with the same compiler) and
# run by ctest under qemu-aarch64.
ARM64_BUILD ?= build-arm64

.PHONY: test-arm64

test-arm64:
	@tools/install-deps arm64
	cmake --preset arm64 -B $(ARM64_BUILD) $(CMAKE_FLAGS)
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS)

# The toolkit-free core and its unit tests once more, on the x87 unit's long double instead
# of the portable number type every build computes on, in build-x87/.
X87_BUILD ?= build-x87

.PHONY: test-x87

test-x87: deps
	cmake --preset x87 -B $(X87_BUILD) $(CMAKE_FLAGS)
	cmake --build $(X87_BUILD) -j $(JOBS)
	cd $(X87_BUILD) && ctest --output-on-failure -j $(JOBS)

# The README's pictures of the Windows program under Wine: with its About box at 96 and
# 144 pixels per inch, and with its flight window at 96.
screenshot-windows: windows
	tools/windows-screenshot $(WINDOWS_BUILD) dist/Kvarelon.exe 96 about docs/windows-96dpi.png
	tools/windows-screenshot $(WINDOWS_BUILD) dist/Kvarelon.exe 144 about docs/windows-144dpi.png
	for dpi in 96 144; do \
	  tools/windows-screenshot $(WINDOWS_BUILD) dist/Kvarelon.exe $$dpi flight \
	    $(foreach page,$(PLANNER_PAGES),docs/windows-planner-$$dpi-$(page).png) || exit 1; \
	done
	tools/shrink-png docs/windows-*.png

# The Windows row of the benchmark table: the program's start-up under Wine against a bare
# Win32 window with the same controls.
bench-windows: windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target BareWin32Window StartupWin32Bench
	tools/wine-run $(WINDOWS_BUILD) wine $(WINDOWS_BUILD)/StartupWin32Bench.exe \
	  dist/Kvarelon.exe $(WINDOWS_BUILD)/BareWin32Window.exe 20

# The browser page, compiled with Emscripten in build-web/: dist/web/kvarelon.html, one file
# with the program inside. test-web runs the core's unit tests under Node and the page's
# tests in headless Chromium (and a smoke test in Firefox); bench-web times the page against
# a bare page with the same controls. The browser tests' driver comes from npm (tests/web).
WEB_BUILD ?= build-web
WEB_CONFIGURE = cmake --preset web -B $(WEB_BUILD) $(CMAKE_FLAGS)

.PHONY: web test-web bench-web screenshot-web web-driver

web:
	@tools/install-deps web
	$(WEB_CONFIGURE)
	cmake --build $(WEB_BUILD) -j $(JOBS) --target KvarelonPage
	mkdir -p dist/web
	cp $(WEB_BUILD)/kvarelon.html dist/web/
	@ls -l dist/web/kvarelon.html

# npm is not in the package list: Node's own builds bring theirs, which Debian's would clash with.
web-driver:
	@command -v npm >/dev/null || { echo "The browser tests need npm (Debian: npm)" >&2; exit 1; }
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error

test-web: web web-driver
	JOBS=$(JOBS) tools/test-web $(WEB_BUILD)

# The page's figures in headless Chromium: 20 alternating rounds against a bare page with
# the same controls and no WebAssembly.
bench-web: web web-driver
	node bench/web/bench-page.js dist/web/kvarelon.html 20

# The README's pictures of the page in Chromium, on a wide screen and on a phone's.
screenshot-web: web web-driver
	node tests/web/screenshots.js dist/web/kvarelon.html docs
	tools/shrink-png docs/web-*.png
