# Thin front for the README's commands: install what is missing, then CMake and CTest.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make googletest libgtest-dev libbenchmark-dev \
              qt6-base-dev qt6-multimedia-dev libjpeg62-turbo-dev fonts-liberation2 \
              xvfb xauth x11-xserver-utils
FUZZ_PACKAGES := clang libclang-rt-14-dev
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build test test-sanitize run bench fuzz soak clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The headless game logic under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE=ON -DKESTRANE_WITH_QT=OFF -DKESTRANE_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -L headless

run: build
	@if [ -x $(BUILD)/kestrane ]; then cd $(BUILD)/data && ../kestrane; \
	else echo "The game window is not built yet."; exit 1; fi

bench: build
	@if [ -x $(BUILD)/kestrane_bench ]; then $(BUILD)/kestrane_bench; else echo "No benchmarks built."; fi

# Every scenario of the default data played whole with several seeds (KESTRANE_SOAK_SEEDS); not in CI.
soak: build
	cd $(BUILD) && KESTRANE_SOAK_SEEDS=$${KESTRANE_SOAK_SEEDS:-5} ./engine_tests \
	  --gtest_also_run_disabled_tests --gtest_filter='WholeGameSoak.*'

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
