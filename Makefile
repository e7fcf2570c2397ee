# The two commands of the README: `make play` and `make test`.
# Every target first installs what the machine is missing.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# CI also builds the benchmarks (without running them), so a change cannot leave them broken.
ifeq ($(CI),true)
  CMAKE_ARGS += -DPOSY_WERROR=ON -DPOSY_BENCH=ON
endif

.PHONY: all deps build play test test-asan bench fuzz check-content docs format format-check header-check clean

all: build

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) $(if $(BUILD_TARGET),--target $(BUILD_TARGET))

# The program and the content it plays with; the test suites are left to `make test`.
play: BUILD_TARGET = game
play: build
	./$(BUILD)/posyvale $(ARGS)

check-content: build
	./$(BUILD)/posyvale --check-content

# The component reference is the program's own account of its types; tests fail when it is stale.
docs: build
	./$(BUILD)/posyvale --list-types > docs/components.md.new && mv docs/components.md.new docs/components.md \
	  || { rm -f docs/components.md.new; exit 1; }

# In CI the whole suite runs a second time under AddressSanitizer and UBSan.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
ifeq ($(CI),true)
	$(MAKE) test-asan
endif

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DPOSY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DPOSY_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)
	for b in $(BUILD)/bench/bench_*; do "$$b"; done

# The fuzz targets, built with clang under the sanitizers in a folder of their own, run one
# after another for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 30
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPOSY_FUZZ=ON -DPOSY_SANITIZE=ON -DPOSY_CONTENT_TOOLS=OFF $(CMAKE_ARGS)
	cmake --build build-fuzz -j$(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/fuzz/run-fuzzers.sh build-fuzz

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	bash tools/check-format.sh

header-check: deps
	bash tools/check-headers.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
