# The two commands that matter: `make run` plays, `make test` builds and checks everything.
JOBS ?= $(shell nproc)
GAME := build/release/src/app/chainshot

.PHONY: all bootstrap build install run demo test test-asan test-clang bench fuzz format check-format lint clean levels-report

# WERROR=ON turns every compiler warning into an error (CI sets it); build/release takes it
# when it is first configured.
WERROR ?= OFF
CONFIGURE = cmake --preset $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) >/dev/null

all: build

bootstrap:
	@scripts/bootstrap

build/release/build.ninja: | bootstrap
	@$(call CONFIGURE,release)

build: bootstrap build/release/build.ninja
	@cmake --build --preset release -j $(JOBS)

# Installs the game, its content, the desktop entry, icons and description under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install build/release --prefix $(PREFIX)

run: build
	$(GAME) $(ARGS)

# The built-in bot plays the first level in a window.
demo: build
	$(GAME) --level 1 --bot

test: build
	ctest --preset release -j $(JOBS)

# The difficulty curve: every level played by the casual and the good bot over seeds 1-20, in
# JOBS runs at a time, written to build/levels-report (table as .md and .csv, plot as .png, the
# runs as .jsonl) with the checks the curve is held to. LEVELS=1-10 SEEDS=1-5 SKILLS=casual
# narrow it.
levels-report: build
	@scripts/levels-report --jobs $(JOBS) $(if $(LEVELS),--levels $(LEVELS)) \
	    $(if $(SEEDS),--seeds $(SEEDS)) $(if $(SKILLS),--skills $(SKILLS))

test-asan: bootstrap
	@$(call CONFIGURE,asan)
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The same tree and suite built with Clang, which warns about things GCC lets pass. It builds
# at -O1, as the fuzz build does: Clang 14 crashes splitting some of our coroutines at -O2.
test-clang: bootstrap
	@scripts/bootstrap --dev
	@$(call CONFIGURE,clang)
	@cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

bench: bootstrap
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Runs the level loader's fuzz target for FUZZ_SECONDS on one core; the corpus it grows is
# kept in build/fuzz/corpus, and any crash is saved there as crash-* to become a fixture.
FUZZ_SECONDS ?= 60
fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_level_loader
	@mkdir -p build/fuzz/corpus build/fuzz/seeds
	@for f in content/levels/*.json tests/fixtures/levels/*/*.json; do \
	    cp "$$f" "build/fuzz/seeds/$$(echo "$$f" | tr / _)"; done
	build/fuzz/fuzz/fuzz_level_loader -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	    -dict=fuzz/level.dict -artifact_prefix=build/fuzz/ build/fuzz/corpus build/fuzz/seeds

format:
	@scripts/bootstrap --dev
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format:
	@scripts/bootstrap --dev
	@scripts/check-format

# Quiet when the code is clean.
lint: build
	@scripts/bootstrap --dev
	@JOBS=$(JOBS) scripts/lint

clean:
	rm -rf build
