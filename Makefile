# Vernolia: `make run` to play, `make test` for every test.
JOBS ?= $(shell nproc)

.PHONY: setup build run test format-check soak tour contact-sheet bench clean web web-configure serve-web test-web

setup:
	@scripts/setup

build: setup
	@cmake --preset release >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@scripts/run-desktop

test: build
	@cmake --preset asan >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)
	@$(MAKE) --no-print-directory test-web

# Every tracked .h/.cpp as .clang-format lays it out; names the files that are not.
format-check: setup
	@scripts/format-check

# The long random-input soak under the sanitizers: a million events on a new seed (SOAK_SEED=N
# repeats one, SOAK_EVENTS=N sets the length).
soak: build
	@cmake --preset asan >/dev/null
	@cmake --build build-asan -j $(JOBS) --target soak_tests
	@SOAK_EVENTS=$${SOAK_EVENTS:-1000000} build-asan/tests/soak_tests --gtest_filter='Soak.RandomInputBreaksNothing/*'

tour: build
	@scripts/tour

contact-sheet: build
	@cmake --build build --target contact-sheet

bench: build
	@scripts/setup bench
	@scripts/bench

# The web version: build-web/index.html with its .js, .wasm and .data. The libraries are built once
# by scripts/setup-web into its cache; the resources come from the native generator.
WEB_BUILD ?= build-web

web: export NODE_PATH = /usr/share/nodejs
web: setup
	@cmake --preset release >/dev/null
	@cmake --build build -j $(JOBS) --target resources web-pictures web-sounds web-title-files
	@$(MAKE) --no-print-directory web-configure
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# Configures the web build against the libraries' prefix, which scripts/setup-web prints alone on its
# standard output (everything else it says goes to standard error).
web-configure: export NODE_PATH = /usr/share/nodejs
web-configure:
	@prefix=$$(JOBS=$(JOBS) scripts/setup-web) && \
	  emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DVERNOLIA_WEB_PREFIX="$$prefix" >/dev/null

serve-web: web
	@echo "Vernolia in a browser: http://127.0.0.1:8000/index.html"
	@cd build-web && python3 -m http.server 8000 --bind 127.0.0.1

test-web: web
	@/usr/bin/python3 tests/web/browser_test.py

clean:
	rm -rf build build-asan build-web
