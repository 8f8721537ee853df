# The two commands of this project. Each one installs what is missing on a
# fresh Debian machine, configures, builds, then plays or tests.
JOBS ?= $(shell nproc)

.PHONY: play test setup build-release build-debug build-asan monkey-long clean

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

play: build-release
	@./tools/play.sh build/release

test: build-debug build-asan
	ctest --preset debug -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# A long monkey campaign on the release build: MONKEY_EVENTS input events over
# every window size and language, MONKEY_JOBS runs side by side; prints totals.
MONKEY_EVENTS ?= 1000000
MONKEY_JOBS ?= 4
monkey-long: build-release
	python3 tools/monkey/monkey campaign --binary build/release/hosts/desktop/tiny-clinic \
	  --events $(MONKEY_EVENTS) --jobs $(MONKEY_JOBS) --out build/release/monkey-campaign

clean:
	rm -rf build
