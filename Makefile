# The two commands of the README, and a few helpers around the CMake presets.
JOBS ?= $(shell nproc)
# CI treats warnings as errors and keeps only line tables in debug builds,
# which compiles a fifth faster.
CMAKE_FLAGS := $(if $(CI),-DORVANE_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1,)

.PHONY: all deps run test build build-release build-game bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset debug $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset debug -j $(JOBS)

build-release: deps
	@cmake --preset release $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS)

# The game and the content it loads, without the tests and benchmarks.
build-game: deps
	@cmake --preset release $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target orvane

# Runs the game: a window when there is a display, the headless attract mode otherwise.
run: build-game
	@scripts/run-game build/release/orvane $(ARGS)

# Builds and runs every test; exits non-zero on any failure.
test: build
	@ctest --preset debug -j $(JOBS)
	@$(MAKE) --no-print-directory browser-test-if-built

bench: build-release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build

# The browser build: make web, make serve-web, make browser-test.
include web/web.mk
