# make run    installs what is missing, builds and starts Lumadi
# make check  installs what is missing, builds and runs every test
#             (PRESET=asan: under AddressSanitizer and UBSan, leak detection on)
# make package  builds the Debian package build/$(PRESET)/lumadi_<version>_amd64.deb
# make fuzz-smoke  builds the libFuzzer targets (clang) and runs each for
#             FUZZ_SECONDS (30) on its seed corpus
PRESET ?= release
BUILD  := build/$(PRESET)

.PHONY: deps configure build run check bench clean fuzz-smoke package
FUZZ_SECONDS ?= 30

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

run: build
	$(BUILD)/lumadi

check: build
	ctest --preset $(PRESET)

package: build
	cmake --build --preset $(PRESET) --target package

clean:
	rm -rf build

fuzz-smoke: deps
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/fuzz-run $(FUZZ_SECONDS)
