# The two commands of this project. Each one installs what is missing on a
# fresh Debian machine, configures, builds, then plays or tests.
# JOBS: how many compilers run at once (default: every core); JOBS=4 on a shared machine.
JOBS ?= $(shell nproc)

.PHONY: play test lint setup build-release build-debug build-asan monkey-long fuzz playloop clean

setup:
	@./tools/setup.sh

build-release: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-debug: setup
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

# Only the game and what it needs (its libraries and resources), not the
# tests and benchmarks; ARGS goes to the game: make play ARGS="--lang de --fullscreen".
play: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target tiny-clinic
	@./tools/play.sh build/release $(ARGS)

test: build-debug build-asan
	ctest --preset debug -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Only the house rules (format, clang-tidy, cppcheck, text encoding) on the
# debug tree; make test runs them too.
lint: build-debug
	ctest --preset debug -j $(JOBS) -L lint

# A long monkey campaign on the release build: MONKEY_EVENTS input events over
# every window size and language, MONKEY_JOBS runs side by side; prints totals.
MONKEY_EVENTS ?= 1000000
MONKEY_JOBS ?= 4
# Beside it, the windowed monkey: MONKEY_WINDOW_RUNS game processes in a real X window.
MONKEY_WINDOW_RUNS ?= 40
# After it, the JVM monkey on the Android library: MONKEY_JNI_RUNS seeds of 2000 actions.
MONKEY_JNI_RUNS ?= 20
monkey-long: build-release
	GALLIUM_DRIVER=llvmpipe python3 tools/monkey/monkey window --binary build/release/hosts/desktop/tiny-clinic \
	  --seed 1 --runs $(MONKEY_WINDOW_RUNS) --actions 120 --keep-going --out build/release/monkey-window \
	  > build/release/monkey-window.log 2>&1 & window=$$!; \
	GALLIUM_DRIVER=llvmpipe python3 tools/monkey/monkey campaign --binary build/release/hosts/desktop/tiny-clinic \
	  --events $(MONKEY_EVENTS) --jobs $(MONKEY_JOBS) --out build/release/monkey-campaign; campaign=$$?; \
	python3 tools/monkey/monkey jni --build build/release --seeds $(MONKEY_JNI_RUNS) --actions 2000; jni=$$?; \
	wait $$window; window=$$?; echo "windowed monkey (all of it: build/release/monkey-window.log):"; \
	  grep '^run [0-9]*: .*FAIL' build/release/monkey-window.log; \
	  sed -n '/^runs [0-9]*; monkey actions/,$$p' build/release/monkey-window.log; \
	  [ $$window -eq 0 ] && [ $$campaign -eq 0 ] && [ $$jni -eq 0 ]

# The libFuzzer harnesses (fuzz/), built with clang, each run for FUZZ_SECONDS
# from its corpus; new inputs go to build/fuzz/corpus-new, findings to build/fuzz/findings.
FUZZ_SECONDS ?= 60
FUZZ_HARNESSES ?= script strings plist atlas particle userdefault png settings
fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for h in $(FUZZ_HARNESSES); do \
	  mkdir -p build/fuzz/corpus-new/$$h build/fuzz/findings/$$h; \
	  echo "fuzz: $$h for $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=detect_leaks=1 build/fuzz/fuzz/fuzz_$$h -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -rss_limit_mb=2048 -timeout=10 -artifact_prefix=build/fuzz/findings/$$h/ \
	    build/fuzz/corpus-new/$$h fuzz/corpus/$$h 2>build/fuzz/findings/$$h/fuzz.log; \
	  status=$$?; grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY" build/fuzz/findings/$$h/fuzz.log; \
	  [ $$status -eq 0 ] || { echo "fuzz: $$h found a failure (build/fuzz/findings/$$h)"; failed=1; }; \
	done; exit $${failed:-0}

# Not a test: the whole game played 60 times headless, resident memory after
# loop 10 and loop 60 (a growth figure, no verdict).
playloop: build-release
	build/release/bench/clinic-playloop --loops 60 --size 240x400 bench/playthrough.script build/release/playloop-out

clean:
	rm -rf build
