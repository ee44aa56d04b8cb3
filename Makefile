# The two commands a new user needs: `make run` and `make test` (see README); `make play` opens the window.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# `make run` plays the main road from a fresh data folder of its own, with the main_road test's seed and rate.
RUN_DATA := $(BUILD)/dasher-road
RUN_ARGS ?= --script app/scripts/main-road --seed 7 --fps 60 --network none --content content --data $(RUN_DATA)

.PHONY: all setup configure build test run scripts play bench check-san check-tsan fuzz format clean

all: build

setup:
	@tools/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# With a display it plays in a window, in real time; without one, or when the window cannot
# open (dasher exits 3), headless as ever.
run: build
	rm -rf $(RUN_DATA)
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY is not set): playing headless"; rc=3; \
	else \
	  $(BUILD)/app/dasher --window $(RUN_ARGS) > $(BUILD)/dasher-road.log 2>&1; rc=$$?; \
	  if [ $$rc -eq 3 ]; then echo "make run: $$(tail -1 $(BUILD)/dasher-road.log | sed 's/^dasher: //'): playing headless"; fi; \
	fi; \
	if [ $$rc -eq 3 ]; then rm -rf $(RUN_DATA); $(BUILD)/app/dasher $(RUN_ARGS) > $(BUILD)/dasher-road.log 2>&1; rc=$$?; fi; \
	if [ $$rc -ne 0 ]; then tail -20 $(BUILD)/dasher-road.log; exit 1; fi
	@sed -n '/^dasher: the script held/,$$p' $(BUILD)/dasher-road.log

# Every script of app/scripts/ but the main road, in name order, headless, each from a fresh data
# folder under $(BUILD)/dasher-scripts holding its <script>.profile (as "profile") when there is
# one, with the options of its <script>.args when there are any; stops at the first that fails.
SCRIPTS_DATA := $(BUILD)/dasher-scripts
scripts: build
	@for script in $$(ls app/scripts | grep -v -e '\.' -e '^main-road$$' | sort); do \
	  data=$(SCRIPTS_DATA)/$$script; rm -rf $$data; mkdir -p $$data; \
	  if [ -f app/scripts/$$script.profile ]; then cp app/scripts/$$script.profile $$data/profile; fi; \
	  args=""; if [ -f app/scripts/$$script.args ]; then args=$$(cat app/scripts/$$script.args); fi; \
	  echo "== $$script"; \
	  if ! $(BUILD)/app/dasher --script app/scripts/$$script --network none --content content --data $$data $$args \
	      > $$data.log 2>&1; then tail -20 $$data.log; exit 1; fi; \
	  sed -n '/^dasher: the script held/,$$p' $$data.log; \
	done

# Interactive play in a window on the shipped content; the data folder is kept between plays.
PLAY_DATA := $(BUILD)/dasher-data
play:
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || { echo "make play needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set (make run plays headless)" >&2; exit 1; }
	@$(MAKE) --no-print-directory build
	$(BUILD)/app/dasher --window --content content --data $(PLAY_DATA)

bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARN_BUILD_TESTS=OFF -DZARN_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do echo "== $$b"; $$b; done

# Tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own.
# The sanitizer builds link the game's libraries as shared ones (see CMakeLists.txt).
check-san: setup
	cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARN_SANITIZE=address,undefined -DZARN_SHARED_LIBS=ON
	cmake --build build-san -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-san --output-on-failure -j $(JOBS)

# The tests of the threaded code under ThreadSanitizer: the async runtime, threads and timers,
# the HTTP clients and the native helper's thread, file storage and its folder lock, the
# pool-loaded environments, gamedata and translation files, the screens' disable notification,
# the analytics event log's thread, the analytics upload, the tracking request's pool answer, and
# the attribution SDK and its provider called from workers. Only these test executables are built.
TSAN_TESTS ?= plat_async_test plat_sys_test plat_net_test plat_native_test zarn_core_test zarn_meta_storage_test \
  zarn_meta_model_test zarn_bootstrap_test zarn_localization_test zarn_ui_model_test zarn_backend_test \
  zarn_services_analytics_test zarn_services_upload_test zarn_services_startup_test \
  zarn_services_ads_test plat_sdk_test zarn_services_attribution_test
check-tsan: setup
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARN_SANITIZE=thread -DZARN_SHARED_LIBS=ON
	cmake --build build-tsan -j $(JOBS) --target $(TSAN_TESTS)
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tools/tsan-suppressions.txt \
	  ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -R '^($(subst $(eval) ,|,$(TSAN_TESTS)))\.'

# The libFuzzer targets of tests/backend/fuzz/ (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/, each run for FUZZ_SECONDS on a corpus seeded from the fixtures; a crash or a
# sanitizer report fails. Not part of `make test`.
FUZZ_TARGETS ?= citadel_json_fuzz citadel_names_fuzz
FUZZ_SECONDS ?= 600
FUZZ_SEEDS := tests/fixtures/citadel content/package/citadel
FUZZ_CMAKE_FLAGS ?=
fuzz: setup
	@tools/setup.sh tools/debian-packages-fuzz.txt
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DZARN_SANITIZE=address,undefined,fuzzer-no-link -DZARN_WERROR=OFF \
	  -DZARN_BUILD_TESTS=OFF -DZARN_BUILD_FUZZ=ON $(FUZZ_CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; echo "== $$t ($(FUZZ_SECONDS) s)"; \
	  build-fuzz/tests/backend/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build-fuzz/corpus/$$t $(FUZZ_SEEDS); \
	done

# Formats the C++ files of src/, tests/, app/ and bench/ as .clang-format says (lint.format checks it).
format: setup
	python3 tools/check_format.py . --fix

clean:
	rm -rf $(BUILD) build-san build-tsan build-bench build-fuzz
