# Vernolia: `make run` to play, `make test` for every test.
JOBS ?= $(shell nproc)

.PHONY: setup build run test tour contact-sheet bench clean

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

tour: build
	@scripts/tour

contact-sheet: build
	@cmake --build build --target contact-sheet

bench: build
	@scripts/setup bench
	@scripts/bench

clean:
	rm -rf build build-asan
