# Thin front for the README's commands: install what is missing, then CMake and CTest.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
WERROR     ?= OFF
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make clang-format googletest libgtest-dev libbenchmark-dev \
              qt6-base-dev libjpeg62-turbo-dev fonts-liberation2 \
              xvfb xauth x11-xserver-utils \
              libpulse-dev pulseaudio pulseaudio-utils pkg-config xdotool imagemagick time libx11-dev libxcb1-dev gdb \
              xdg-utils
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_BUILD    ?= build-fuzz
FUZZ_TARGETS  := saved_game map_file scenario_file fleet_list unit_names score_table picture
FUZZ_SECONDS  ?= 300
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# A test that was skipped did not run: with no deliberate skips in the suite, it means a suite's
# set-up failed (CTest counts such tests as passed).
no_skipped_tests = if grep -q '(Skipped)' $(1); then echo "Skipped tests:"; grep '(Skipped)' $(1); exit 1; fi

.PHONY: all deps build test test-sanitize format-check run bench fuzz fuzz-ci fuzz-deps soak clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -O ctest.log
	@$(call no_skipped_tests,$(BUILD)/ctest.log)

# Every test, the Qt ones offscreen, under AddressSanitizer and UndefinedBehaviorSanitizer.
# Leaks inside the system's libraries are suppressed by name in .ci/lsan.supp.
test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE=ON -DKESTRANE_BENCH=OFF \
	  -DKESTRANE_WERROR=$(WERROR)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -L 'headless|qt|art' -O ctest.log
	@$(call no_skipped_tests,$(SAN_BUILD)/ctest.log)

# Every tracked C++ file as .clang-format lays it out; lists the files that differ and fails.
format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# Plays the game on the generated default data.
run: build
	cd $(BUILD)/data && ../kestrane

bench: build
	@if [ -x $(BUILD)/kestrane_bench ]; then $(BUILD)/kestrane_bench; else echo "No benchmarks built."; fi

# Every scenario of the default data played whole with several seeds (KESTRANE_SOAK_SEEDS), then
# the mission measurement: the passive and the greedy test player at CADET and ADMIRAL, its table
# and summary lines, on KESTRANE_SOAK_JOBS threads; not in CI.
soak: build
	cd $(BUILD) && KESTRANE_SOAK_SEEDS=$${KESTRANE_SOAK_SEEDS:-5} KESTRANE_SOAK_JOBS=$${KESTRANE_SOAK_JOBS:-6} \
	  ./engine_tests --gtest_also_run_disabled_tests --gtest_filter='WholeGameSoak.*:MissionSoak.*'

# libFuzzer targets of the file readers (clang, ASan+UBSan), each run FUZZ_SECONDS from the
# committed seeds in fuzz/corpus/<target>; new inputs gather in $(FUZZ_BUILD)/corpus, a crash
# is kept as $(FUZZ_BUILD)/<target>-crash-* and fails the run.
fuzz-deps: deps
	@missing=$$(for p in $(FUZZ_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

fuzz: fuzz-deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@passed=0; failed=0; \
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  if $(FUZZ_BUILD)/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	       -artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	       > $(FUZZ_BUILD)/$$t.log 2>&1; then \
	    passed=$$((passed + 1)); \
	    echo "$$t: $$(sed -n 's/^stat::number_of_executed_units: *//p' $(FUZZ_BUILD)/$$t.log) executions, no crash"; \
	  else \
	    failed=$$((failed + 1)); \
	    echo "$$t: FAILED, see $(FUZZ_BUILD)/$$t.log"; tail -40 $(FUZZ_BUILD)/$$t.log; \
	  fi; \
	done; \
	echo "fuzz: $$passed passed, $$failed failed"; \
	[ $$failed -eq 0 ]

# What CI runs: every target for 30 seconds.
fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=30

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
