# Korvane: `make play` to play, `make test` to run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build setup bench screenshots clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/game && ../shell/korvane

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Renders docs/selection.png and docs/battle.png from the real screens.
screenshots: build
	@cmake --build $(BUILD) --target korvane_screenshots -j $(JOBS)
	cd $(BUILD)/game && ../tools/korvane_screenshots $(CURDIR)/docs

clean:
	rm -rf $(BUILD)
