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

.PHONY: all deps build play test test-asan bench fuzz check-content docs tour format format-check header-check clean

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

# The pictures of docs/tour/: every scene, as a run of every mode's scripts shows it at TOUR_SIZE.
TOUR_SIZE ?= 1280x720
tour: BUILD_TARGET = game
tour: build
	rm -rf $(BUILD)/tour && bash tools/play-every-mode.sh ./$(BUILD)/posyvale $(TOUR_SIZE) $(BUILD)/tour
	mkdir -p docs/tour && cp $(BUILD)/tour/shots/*.png docs/tour/

# Outside CI the suite runs in the plain build. In CI it runs once, in the sanitizer build.
test: deps
ifeq ($(CI),true)
	$(MAKE) test-asan
else
	$(MAKE) build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
endif

# The whole suite under AddressSanitizer and UBSan. Built with clang, its layers instrumented
# for the fuzzers too, so the fuzz targets link these very objects: one build serves both.
ASAN_CMAKE = cmake -S . -B $(ASAN_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	-DPOSY_SANITIZE=ON -DPOSY_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)
test-asan: deps
	$(ASAN_CMAKE)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DPOSY_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)
	for b in $(BUILD)/bench/bench_*; do "$$b"; done

# The fuzz targets of the sanitizer build, run one after another for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 30
fuzz: deps
	$(ASAN_CMAKE)
	cmake --build $(ASAN_BUILD) -j$(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/fuzz/run-fuzzers.sh $(ASAN_BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	bash tools/check-format.sh

header-check: deps
	bash tools/check-headers.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
