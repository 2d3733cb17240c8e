# The two commands: `make run` opens the window, `make test` runs every test.
# Both install the Debian packages they need first, and build in build/.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test build deps screenshot

run: build
	$(BUILD)/Vexa

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps build

# The README's picture of the window, taken under a virtual X display.
screenshot: build
	@tools/install-deps screenshot
	tools/screenshot $(BUILD)/Vexa docs/window.png
