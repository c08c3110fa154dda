# The browser build's targets, included by the Makefile.
#   make web           build/web: index.html, orvane.js/.wasm/.data, the worker
#   make serve-web     serves it on http://127.0.0.1:$(WEB_PORT)/
#   make browser-test  the Playwright tests in headless Chromium
# The web libraries are built once into ORVANE_WEB_DEPS (~/.cache/orvane-web),
# outside build/, so `make clean` keeps them.
WEB_PORT ?= 8080
WEB_JOBS ?= $(JOBS)
# The content the tools generate comes from this desktop build.
WEB_CONTENT ?= build/release
WEB_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: web web-deps web-content serve-web browser-test browser-test-if-built

web-deps: deps
	@scripts/build-web-deps

web-content: deps
	@cmake --preset release $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target orvane_ui_atlas orvane_stage_content orvane_sounds orvane_parameter_bundle

web: web-deps web-content
	@$(WEB_ENV) emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DORVANE_WEB_CONTENT=$(abspath $(WEB_CONTENT)) -DORVANE_WEB_OUT=$(abspath build/web) >/dev/null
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

# For `make test`: the browser tests run when there is a web build to test.
browser-test-if-built:
	@if [ -f build/web/orvane.js ]; then $(MAKE) --no-print-directory browser-test; \
	else echo "browser tests skipped: no build/web (make web builds it)"; fi
