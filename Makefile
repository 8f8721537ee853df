# The two commands of this project. Each one installs what is missing on a
# fresh Debian machine, configures, builds, then plays or tests.
JOBS ?= $(shell nproc)

.PHONY: play test setup build-release build-debug build-asan clean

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

clean:
	rm -rf build
