# SPDX-License-Identifier: MIT
# Front door for building, running and testing Зоркан. Every target installs the
# Debian packages it needs first, so a fresh Debian 12 machine needs nothing else.

JOBS ?= $(shell nproc)
SANITIZE ?=
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

ifeq ($(SANITIZE),1)
BUILD_DIR := build/sanitize
BUILD_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORKAN_SANITIZE=ON
else
BUILD_DIR := build/release
BUILD_FLAGS := -DCMAKE_BUILD_TYPE=Release
endif

TEST_ENV := QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps package-deps ci-deps format format-check build game display run test standalone fuzz benchmarks bench statistics-picture install package clean

deps:
	@scripts/install-deps.sh build

package-deps:
	@scripts/install-deps.sh package

ci-deps:
	@scripts/install-deps.sh ci

# Every C++ file the repository holds, laid out by .clang-format.
FORMATTED = git ls-files -z -- '*.cpp' '*.h' | xargs -0

format:
	@scripts/install-deps.sh format
	$(FORMATTED) clang-format -i

format-check:
	@scripts/install-deps.sh format
	$(FORMATTED) clang-format --dry-run -Werror

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(BUILD_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone: a first `make run` need not wait for the tests.
game: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zorkan

# Without a display, or with one nobody answers, Qt would only abort with a hint to
# reinstall; say what is missing first, the packages a later step needs included.
run: display game
	$(BUILD_DIR)/zorkan

display:
	@scripts/check-display.sh

test: build
	cd $(BUILD_DIR) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# Every file compiled on its own, without the unity files and precompiled headers that
# speed the usual build up and could hide a missing include; the tests then run as usual.
standalone: ci-deps
	cmake -S . -B build/standalone -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORKAN_UNITY_BUILD=OFF \
		-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DZORKAN_REQUIRE_BENCHMARKS=ON
	cmake --build build/standalone -j $(JOBS) --target all benchmarks statistics_screenshot
	cd build/standalone && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# Coverage-guided fuzzing of the record, history and probes file readers (clang +
# libFuzzer), each for FUZZ_SECONDS. Prints a summary per reader; libFuzzer's own output
# is kept in build/fuzz/<reader>.log.
fuzz: ci-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DZORKAN_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_record_reader fuzz_history_reader \
		fuzz_probes_reader
	scripts/run-fuzzer.sh build/fuzz/fuzz_record_reader $(FUZZ_SECONDS) build/fuzz/corpus \
		tests/fuzz-seeds
	scripts/run-fuzzer.sh build/fuzz/fuzz_history_reader $(FUZZ_SECONDS) \
		build/fuzz/corpus-history tests/fuzz-seeds-history
	scripts/run-fuzzer.sh build/fuzz/fuzz_probes_reader $(FUZZ_SECONDS) \
		build/fuzz/corpus-probes tests/fuzz-seeds-probes

# The benchmark programs are not part of the default build; they are built here, every
# one of them. A build tree configured before the CI packages came (make test first) is
# configured again, so that it finds them.
benchmarks: ci-deps build
	cmake -S . -B $(BUILD_DIR) -DZORKAN_REQUIRE_BENCHMARKS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks

bench: benchmarks
	bench/run-benchmarks.sh $(BUILD_DIR)

# The README's picture of the statistics window, drawn from the real window.
statistics-picture: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target statistics_screenshot
	$(BUILD_DIR)/statistics_screenshot docs/statistics.png

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: package-deps build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf build
