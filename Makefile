# Korvane: `make play` to play, `make test` to run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build setup bench screenshots clean install package

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/game && ../app/korvane

# Installs the game under PREFIX (/usr/local unless told), into DESTDIR when one is given:
# the korvane command goes to PREFIX/games, which Debian puts on every user's PATH.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Builds the Debian package $(BUILD)/korvane_<version>_<arch>.deb, installing under /usr.
package: build
	cd $(BUILD) && cpack

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize-test

# Renders docs/selection.png and docs/battle.png from the real screens.
screenshots: build
	@cmake --build $(BUILD) --target korvane_screenshots -j $(JOBS)
	cd $(BUILD)/game && ../tools/korvane_screenshots $(CURDIR)/docs

# Measures the rules, the painting and the real program in a Release tree of its own
# (build-bench/) and prints a table of the figures against their goals.
bench: setup
	@bash bench/run.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-bench

# Plays the recorded game again and rewrites how it is expected to end, so that a deliberate
# change of the rules is reviewed as the diff of tests/play/replay_expected.txt.
.PHONY: replay-expectation
replay-expectation: build
	$(BUILD)/tests/play/korvane_replay play tests/play/replay_game.txt > tests/play/replay_expected.txt
	@git --no-pager diff --stat -- tests/play/replay_expected.txt

# The whole test suite once more, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in a build folder of its own; the last part of `make test`.
SANITIZE_BUILD ?= build-sanitize
.PHONY: sanitize-test
sanitize-test: setup
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
