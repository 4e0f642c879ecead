# Vernolia: `make run` to play, `make test` for every test.
JOBS ?= $(shell nproc)

.PHONY: setup build run test soak tour contact-sheet bench clean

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
	@ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The long random-input soak under the sanitizers: a million events on a new seed (SOAK_SEED=N
# repeats one, SOAK_EVENTS=N sets the length).
soak: build
	@cmake --preset asan >/dev/null
	@cmake --build build-asan -j $(JOBS) --target soak_tests
	@SOAK_EVENTS=$${SOAK_EVENTS:-1000000} build-asan/tests/soak_tests --gtest_filter='Soak.*'

tour: build
	@scripts/tour

contact-sheet: build
	@cmake --build build --target contact-sheet

bench: build
	@scripts/bench

clean:
	rm -rf build build-asan
