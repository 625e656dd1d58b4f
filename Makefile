# make run   - install what is missing, build (Release) and start the program
# make test  - the same set-up, then the whole suite headless through ctest
# make bench - build and run the benchmarks

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench deps configure build clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/horizontab

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/horizontab_bench

clean:
	rm -rf $(BUILD_DIR)
