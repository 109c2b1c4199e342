# make run    installs what is missing, builds and starts Lumadi
# make check  installs what is missing, builds and runs every test
PRESET ?= release
BUILD  := build/$(PRESET)

.PHONY: deps configure build run check bench clean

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

clean:
	rm -rf build
