# A thin front to the CMake presets: release, dev, asan and tsan. `make bench` writes build/bench.tsv, its
# companion tables and the charts it timed (build/bench/); BENCH_FLAGS passes flags on, for example
# BENCH_FLAGS="--repetitions=5 --charts=1000 --benchmark_filter=job/". `make fuzz` runs the fuzz targets
# (FUZZ_SECONDS each, FUZZ_TARGETS to choose some). `make docs` writes the reference of the public headers
# into build/docs/html and checks that the code of docs/guide.md stands in the programs of examples/guide/.
# `make lint` runs clang-tidy over src/ with the checks of .clang-tidy and fails on any finding.
PRESET ?= release
SOURCES = $(shell find $(wildcard include src tests examples bench fuzz tools) -name '*.h' -o -name '*.c' -o -name '*.cpp')

.PHONY: build test threads bench gallery agreement fuzz docs lint install-check packages format check-format clean

build: packages
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

# The presets run four test programs at a time; a machine of more processors runs one for every two of them.
TEST_JOBS ?= $(shell n=$$(( $$(nproc) / 2 )); echo $$(( n > 4 ? n : 4 )))
test: build
	ctest --preset $(PRESET) --parallel $(TEST_JOBS)

# The tests of many threads at once, under the thread sanitiser.
threads: packages
	cmake --preset tsan
	cmake --build --preset tsan --target reliability_tests
	GTEST_FILTER='Threads.*' ctest --preset tsan -R '^reliability$$'

bench: packages
	cmake --preset release -DKX_BUILD_BENCH=ON
	cmake --build --preset release --target kxsdk_bench
	build/release/bench/kxsdk_bench --folder=build $(BENCH_FLAGS)

gallery: packages
	cmake --preset release -DKX_BUILD_EXAMPLES=ON
	cmake --build --preset release --target kxsdk_examples
	scripts/gallery.sh build/release/examples build/gallery

# How far the three devices agree on the gallery and the catalogue, as they are and with more switched on.
agreement: packages
	cmake --preset release -DKX_BUILD_EXAMPLES=ON
	cmake --build --preset release --target kxsdk_examples
	scripts/device-agreement.sh build/release/examples build/agreement

# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 60), FUZZ_JOBS at a time.
fuzz: packages
	cmake --preset fuzz
	cmake --build --preset fuzz -j3 --target kxsdk_fuzz
	fuzz/run.sh $(FUZZ_TARGETS)

docs: packages
	mkdir -p build/docs
	doxygen docs/Doxyfile
	scripts/check-guide.py

# Reads the release build's compile commands; the build also makes the headers that some sources include.
# LINT_JOBS files are read at a time, one for each processor unless said.
LINT_JOBS ?= $(shell nproc)
lint: packages
	cmake --preset release
	cmake --build --preset release
	scripts/lint.py --build build/release --jobs $(LINT_JOBS)

install-check: packages
	scripts/check-install.sh

packages:
	@scripts/install-packages.sh

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
