# The two commands that matter: `make run` plays, `make test` builds and checks everything.
JOBS ?= $(shell nproc)
GAME := build/release/src/app/chainshot

.PHONY: all bootstrap build run demo test test-asan bench format lint clean

all: build

bootstrap:
	@scripts/bootstrap

build/release/build.ninja: | bootstrap
	@cmake --preset release >/dev/null

build: bootstrap build/release/build.ninja
	@cmake --build --preset release -j $(JOBS)

run: build
	$(GAME) $(ARGS)

# The built-in bot plays the first level in a window.
demo: build
	$(GAME) --level 1 --bot

test: build
	ctest --preset release -j $(JOBS)

test-asan: bootstrap
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: bootstrap
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@scripts/bootstrap --dev
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

lint: build
	@scripts/bootstrap --dev
	@git ls-files 'src/*.cpp' | xargs clang-tidy -p build/release --quiet

clean:
	rm -rf build
