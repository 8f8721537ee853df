# The two commands of this project. Each one installs what is missing on a
# fresh Debian machine, configures, builds, then plays or tests.
JOBS ?= $(shell nproc)

.PHONY: play test playloop setup build-release build-debug build-asan clean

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

# Not a test: the whole game played 60 times headless, resident memory after
# loop 10 and loop 60 (a growth figure, no verdict).
playloop: build-release
	build/release/bench/clinic-playloop --loops 60 --size 240x400 bench/playthrough.script build/release/playloop-out

clean:
	rm -rf build
