# make run     - install what is missing, build (Release) and start the program
# make test    - the same set-up, then the whole suite headless through ctest, and the Qt-free
#                suites and the fuzz corpus once more under AddressSanitizer and UBSan
# make bench   - build and run the benchmarks, start-up and memory under Xvfb included, and
#                the command line's wall time (hyperfine) and peak memory beside a bare QtCore program
# make fuzz    - fuzz the calculation run and the command line's parsing under the sanitizers,
#                FUZZ_SECONDS in all (default 600)
# make install - install the program and its menu entry, icon and metainfo under PREFIX
# make deb     - build the Debian package build-deb/horizontab_<version>-1_<arch>.deb
# make deb-check - build it, install it with apt-get, run it, purge it (touches the system)

BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
DEB_DIR ?= build-deb
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600

# The sanitizer builds use clang: libFuzzer comes only with it. Any report aborts the test.
LLVM_VERSION ?= 14
CLANG_CXX ?= clang++-$(LLVM_VERSION)
SANITIZERS = -fsanitize=address,undefined,float-divide-by-zero -fno-sanitize-recover=all -fno-omit-frame-pointer -O1
SYMBOLIZER = external_symbolizer_path=/usr/lib/llvm-$(LLVM_VERSION)/bin/llvm-symbolizer
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:$(SYMBOLIZER) \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:$(SYMBOLIZER)
# Debug keeps assertions; -O1 in SANITIZERS keeps the fuzzer fast.
SANITIZER_CMAKE = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=$(CLANG_CXX) \
	-DHORIZONTAB_GUI=OFF -DHORIZONTAB_FUZZ=ON $(WARNINGS_AS_ERRORS)
# The developer's and CI's builds stop at any warning; the program's own build (run, install,
# deb) does not, so that a newer compiler's new warning cannot keep a user from building it.
WARNINGS_AS_ERRORS = -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
PROGRAM_CMAKE = -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHORIZONTAB_BENCH=OFF \
	-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF

XVFB_RUN = xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset"

.PHONY: run test bench fuzz install deb deb-check deps test-deps deb-deps build test-build \
	sanitizer-build clean

# The program alone needs Qt and the fonts; the tests and benchmarks need more.
deps:
	@scripts/install-deps.sh program
test-deps:
	@LLVM_VERSION=$(LLVM_VERSION) scripts/install-deps.sh program tests deb
deb-deps:
	@scripts/install-deps.sh program deb

# One build tree for the program and the tests: `make run` switches the tests and benchmarks
# off so that it needs neither GoogleTest nor Google Benchmark, `make test` switches them on.
build: deps
	@cmake -S . -B $(BUILD_DIR) $(PROGRAM_CMAKE) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target horizontab

test-build: test-deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DHORIZONTAB_BENCH=ON \
		$(WARNINGS_AS_ERRORS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/horizontab

# The suites without windows (everything horizontab_add_gtest registers: Qt-free, or on QtCore
# alone) and the replay of both fuzz corpora, built without the GUI and with the sanitizers.
sanitizer-build: test-deps
	@cmake -S . -B $(ASAN_DIR) $(SANITIZER_CMAKE) "-DCMAKE_CXX_FLAGS=$(SANITIZERS)" >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)

# The sanitizer run comes first, so that the last summary is the one of the whole suite.
test: test-build sanitizer-build
	@echo "== Suites without windows and fuzz corpora under AddressSanitizer and UBSan ($(ASAN_DIR))"
	cd $(ASAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)
	@echo "== Whole suite ($(BUILD_DIR))"
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: test-build
	$(BUILD_DIR)/bench/horizontab_bench
	$(XVFB_RUN) $(BUILD_DIR)/bench/horizontab_startup_bench
	bench/cli-speed.sh $(BUILD_DIR)/horizontab $(BUILD_DIR)/bench/horizontab_core_app_probe

# Two targets share the time: the calculation run (fuzz/corpus) and the command line's
# parsing (fuzz/cli-corpus), FUZZ_SECONDS/2 each. New inputs the fuzzers find go to
# $(FUZZ_DIR)/corpus and $(FUZZ_DIR)/cli-corpus, failing ones to $(FUZZ_DIR)/findings; the
# repository's corpora are only read. Replay one with
#   $(FUZZ_DIR)/fuzz/horizontab_fuzz $(FUZZ_DIR)/findings/crash-...
FUZZ_HALF = $(shell expr $(FUZZ_SECONDS) / 2)
fuzz: test-deps
	@cmake -S . -B $(FUZZ_DIR) $(SANITIZER_CMAKE) "-DCMAKE_CXX_FLAGS=$(SANITIZERS) -fsanitize=fuzzer-no-link" >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target horizontab_fuzz horizontab_cli_fuzz
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/cli-corpus $(FUZZ_DIR)/findings
	$(SANITIZER_ENV) $(FUZZ_DIR)/fuzz/horizontab_fuzz $(FUZZ_DIR)/corpus fuzz/corpus \
		-dict=fuzz/horizontab.dict -max_len=256 -timeout=10 -max_total_time=$(FUZZ_HALF) \
		-artifact_prefix=$(FUZZ_DIR)/findings/ -print_final_stats=1
	$(SANITIZER_ENV) $(FUZZ_DIR)/fuzz/horizontab_cli_fuzz $(FUZZ_DIR)/cli-corpus fuzz/cli-corpus \
		-dict=fuzz/cli.dict -max_len=256 -timeout=20 -max_total_time=$(FUZZ_HALF) \
		-artifact_prefix=$(FUZZ_DIR)/findings/cli- -print_final_stats=1

# No apt here: installing builds with what is there and says what is missing, and touches
# nothing of the system's packages (`make deps` installs them).
install:
	@cmake -S . -B $(BUILD_DIR) $(PROGRAM_CMAKE) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target horizontab
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The tree in $(DEB_DIR) only carries the version to the `deb` target, which has debhelper build
# the program in a copy of the sources (scripts/build-deb.sh); lintian then checks the package.
deb: deb-deps
	@cmake -S . -B $(DEB_DIR) -DHORIZONTAB_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(DEB_DIR) --target deb
	lintian --pedantic --display-info --fail-on error,warning,info,pedantic $(DEB_DIR)/horizontab_*.deb

deb-check: deb
	scripts/deb-check.sh $(DEB_DIR)/horizontab_*.deb

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(DEB_DIR)
