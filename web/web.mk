# The browser build's targets, included by the Makefile.
#   make web           build/web: index.html, orvane.js/.wasm/.data, the worker
#   make serve-web     serves it on http://127.0.0.1:$(WEB_PORT)/
#   make browser-test  the Playwright tests in headless Chromium (and the server's)
#   make web-serve-test the page server's own test (no web build needed)
#   make web-bench     download size, time to title, frame rates (printed)
# The web libraries are built once into ORVANE_WEB_DEPS (~/.cache/orvane-web),
# outside build/, so `make clean` keeps them.
WEB_PORT ?= 8080
WEB_JOBS ?= $(JOBS)
# The content the tools generate (sounds, stage prefabs, the atlas, the table
# bundle) comes from a desktop build folder: by default the debug one that
# `make test` builds anyway, so a CI run makes no second desktop build for
# the page. build/debug and build/release are configured by their presets;
# any other folder as a release build of the tools alone.
# WEB_BUILD_CONTENT=0 takes the folder's content as it stands.
WEB_CONTENT ?= build/debug
WEB_BUILD_CONTENT ?= 1
WEB_CONTENT_TARGETS := orvane_ui_atlas orvane_stage_content orvane_sounds orvane_parameter_bundle
WEB_ENV := NODE_PATH=/usr/share/nodejs
# The prefix scripts/build-web-deps installs into, named after the libraries'
# exception model; given to CMake each time, so a build folder configured
# against an older prefix follows.
WEB_DEPS_PREFIX ?= $(or $(ORVANE_WEB_DEPS),$(HOME)/.cache/orvane-web)/prefix-wasm-eh

.PHONY: web web-deps web-content serve-web browser-test browser-test-if-built web-serve-test web-bench

web-deps: deps
	@scripts/build-web-deps

web-content: deps
ifeq ($(WEB_BUILD_CONTENT),1)
	@case "$(WEB_CONTENT)" in \
	  build/debug|build/release) cmake --preset $(notdir $(WEB_CONTENT)) $(CMAKE_FLAGS) >/dev/null ;; \
	  *) [ -f "$(WEB_CONTENT)/build.ninja" ] || cmake -S . -B "$(WEB_CONTENT)" -G Ninja -DCMAKE_BUILD_TYPE=Release \
	       -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF >/dev/null ;; \
	esac
	@cmake --build "$(WEB_CONTENT)" -j $(JOBS) --target $(WEB_CONTENT_TARGETS)
else
	@[ -d "$(WEB_CONTENT)/generated-assets" ] || { echo "web: no content in $(WEB_CONTENT)"; exit 1; }
endif

web: web-deps web-content
	@# Libraries found under another prefix stay in the cache: start it afresh.
	@grep -qsx "ORVANE_WEB_DEPS:PATH=$(WEB_DEPS_PREFIX)" build/web-cmake/CMakeCache.txt || rm -f build/web-cmake/CMakeCache.txt
	@$(WEB_ENV) emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DORVANE_WEB_DEPS=$(WEB_DEPS_PREFIX) -DORVANE_WEB_CONTENT=$(abspath $(WEB_CONTENT)) -DORVANE_WEB_OUT=$(abspath build/web) >/dev/null
	@$(WEB_ENV) cmake --build build/web-cmake -j $(WEB_JOBS) --target orvane-web
	@ls -l build/web | awk 'NR > 1 { printf "web: %-20s %10d bytes\n", $$9, $$5 }'

serve-web:
	@[ -f build/web/index.html ] || { echo "serve-web: no build/web (run make web)"; exit 1; }
	@python3 web/serve.py build/web --port $(WEB_PORT)

web/node_modules/playwright-core/package.json: web/package.json web/package-lock.json
	@cd web && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

browser-test: web/node_modules/playwright-core/package.json
	@[ -f build/web/orvane.js ] || { echo "browser-test: no build/web (run make web)"; exit 1; }
	@cd web && node --test --test-concurrency=1 tests/

web-bench: web/node_modules/playwright-core/package.json
	@[ -f build/web/orvane.js ] || { echo "web-bench: no build/web (run make web)"; exit 1; }
	@cd web && node bench/figures.mjs

# The server's test needs only node and python (no browser, no packages).
web-serve-test:
	@cd web && node --test tests/serve.test.mjs

# For `make test`: the browser tests run when there is a web build to test;
# the server's test runs either way.
browser-test-if-built:
	@if [ -f build/web/orvane.js ]; then $(MAKE) --no-print-directory browser-test; \
	else echo "browser tests skipped: no build/web (make web builds it)"; \
	  $(MAKE) --no-print-directory web-serve-test; fi
