# The two commands of the README, and a few helpers around the CMake presets.
JOBS ?= $(shell nproc)
# Each target compiles its sources in batches (a third of the work of one
# file at a time); UNITY=OFF builds file by file, as editors and helpers do.
UNITY ?= ON
# Debug builds made here are lightly optimised with line tables only: the
# tests run three times faster than at -O0 and the build is no slower (the
# presets alone keep -O0 -g for stepping through code).
DEBUG_FLAGS ?= -Og -g1
# CI treats warnings as errors.
CMAKE_FLAGS := -DORVANE_UNITY=$(UNITY) "-DCMAKE_CXX_FLAGS_DEBUG=$(DEBUG_FLAGS)" $(if $(CI),-DORVANE_WERROR=ON,)

.PHONY: all deps run test test-sanitized test-asan test-tsan build build-release build-game bench fuzz soak clean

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

# Builds and runs every test; exits non-zero on any failure. Then the test
# programs of the parts that read outside input or manage memory by hand run
# again under the address and undefined-behaviour sanitizers, and the cutting
# worker's under the thread sanitizer; only those programs are built there.
test: build
	@ctest --preset debug -j $(JOBS)
	@$(MAKE) --no-print-directory browser-test-if-built
	@$(MAKE) --no-print-directory test-sanitized

# Content readers (streams, tables, saves, messages), prefab loader, routine
# runtime, slicer, and the replayed fuzz inputs and the killed saves; the
# cutting worker's threads. The rest of the tests under the sanitizers cost
# more than CI has (make test-asan, make test-tsan).
ASAN_TESTS := test_game_content test_engine_core test_game_frame test_engine_slice test_reliability_inputs
TSAN_TESTS := test_cut_worker_threads
empty :=
space := $(empty) $(empty)
labels = '^($(subst $(space),|,$(strip $(1))))$$'
# The sanitizer builds use clang (its instrumented compiles take a third less
# time than GCC's) with line tables for the reports' stack traces. Warnings
# are the debug build's business: clang's own set does not stop these builds.
SAN_FLAGS := -DORVANE_UNITY=$(UNITY) -DORVANE_WERROR=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1

test-sanitized: deps
	@cmake --preset asan $(SAN_FLAGS) >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target $(ASAN_TESTS)
	@ctest --preset asan -j $(JOBS) -L $(call labels,$(ASAN_TESTS))
	@cmake --preset tsan $(SAN_FLAGS) >/dev/null
	@cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TESTS)
	@ctest --preset tsan -j $(JOBS) -L $(call labels,$(TSAN_TESTS))

# Every test under the address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake --preset asan $(SAN_FLAGS) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# Every test under the thread sanitizer.
test-tsan: deps
	@cmake --preset tsan $(SAN_FLAGS) >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS)

# Each libFuzzer program for FUZZ_SECONDS (clang); a crash stops the run and
# leaves its input in build/fuzz/fuzz/crashes/<target>/. The encoded tables
# are built too: the stream reader starts from them.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= nrbf_reader save_decoder json_table message_table prefab_loader
fuzz: deps
	@cmake --preset fuzz -DORVANE_UNITY=$(UNITY) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS)) orvane_parameter_bundle
	@for t in $(FUZZ_TARGETS); do fuzz/run.sh $$t $(FUZZ_SECONDS) build/fuzz || exit 1; done

# SOAK_STAGES autoplayed stages, headless, with random seeds (scripts/soak).
SOAK_STAGES ?= 200
soak: build-game
	@cmake --build --preset release -j $(JOBS) --target orvane-tool
	@scripts/soak --stages $(SOAK_STAGES) --game build/release/orvane --tool build/release/orvane-tool

bench: build-release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build

# The browser build: make web, make serve-web, make browser-test.
include web/web.mk
