# Korvane: `make play` to play, `make test` to run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build build-tests setup setup-test bench screenshots clean install uninstall package thread-test \
	check-reproducible

# The set-up's two halves: what building and playing need, and what only the tests and the
# bench need besides.
setup:
	@bash scripts/setup.sh build
setup-test:
	@bash scripts/setup.sh test

# The game alone, for playing and installing; build-tests adds the tests and the bench.
build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DKORVANE_BENCH=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
build-tests: setup-test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKORVANE_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/game && ../app/korvane

# Installs the game under PREFIX (/usr/local unless told), into DESTDIR when one is given:
# the korvane command goes to PREFIX/games, which Debian puts on every user's PATH.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Takes away what the last make install from $(BUILD) put in place, and the folders it made
# (give it the same DESTDIR).
uninstall:
	@DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall -- --no-print-directory

# Builds the Debian package with dpkg-buildpackage from a scratch copy of the tree in
# $(BUILD)/package (its outputs land there, not in the parent folder) and copies the .debs,
# $(BUILD)/korvane_<version>_<arch>.deb and its -dbgsym, into $(BUILD).
package: setup
	@JOBS=$(JOBS) bash scripts/build_package.sh $(BUILD)/package
	@cp $(BUILD)/package/*.deb $(BUILD)/
	@ls $(BUILD)/*.deb

# Builds the package twice, from two folders, with the same SOURCE_DATE_EPOCH, and compares the
# .debs byte for byte. Takes some minutes; not part of make test.
check-reproducible: setup
	@JOBS=$(JOBS) bash scripts/check_reproducible.sh $(BUILD)/reproducible

# Every test, once: the release tree runs the tests that compute, and of the tests of the whole
# program (label program) those that time it; the sanitizer tree runs the same computing tests
# again and the rest of the program's tests, against the sanitized program.
# Most of the long tests wait on an X server or a sound server and keep a fraction of a
# processor busy: ctest has two slots for every processor, and a test that computes throughout
# takes two of them (its PROCESSORS). Under CI=true a skipped test fails the run.
TEST_SLOTS ?= $(shell echo $$(( $(JOBS) * 2 )))
test: build-tests
	@bash cmake/run_ctest.sh $(BUILD) $(TEST_SLOTS) -LE '^once-sanitized$$'
	@$(MAKE) --no-print-directory sanitize-test

# Renders docs/selection.png and docs/battle.png from the real screens.
screenshots: build
	@cmake --build $(BUILD) --target korvane_screenshots -j $(JOBS)
	cd $(BUILD)/game && ../tools/korvane_screenshots $(CURDIR)/docs

# Measures the rules, the painting and the real program in a Release tree of its own
# (build-bench/) and prints a table of the figures against their goals.
bench: setup-test
	@bash bench/run.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(THREAD_BUILD) build-bench

# Plays the recorded game again and rewrites how it is expected to end, so that a deliberate
# change of the rules is reviewed as the diff of tests/play/replay_expected.txt.
.PHONY: replay-expectation
replay-expectation: build-tests
	$(BUILD)/tests/play/korvane_replay play tests/play/replay_game.txt > tests/play/replay_expected.txt
	@git --no-pager diff --stat -- tests/play/replay_expected.txt

# The test suite built with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer in
# a build folder of its own, at -O1 -g1; the last part of `make test`, which leaves out the
# tests the release tree ran once for both (label once-release).
SANITIZE_BUILD ?= build-sanitize
.PHONY: sanitize-test
sanitize-test: setup-test
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1 bash cmake/run_ctest.sh $(SANITIZE_BUILD) $(TEST_SLOTS) -LE '^once-release$$'


# The tests that drive the game's own threads (label threads: the sound thread, SDL's audio
# callback, the pad starter, the D-Bus question), built with ThreadSanitizer in a build folder
# of its own. Beside make test, not part of it: a third tree to build.
# Qt, SDL, PulseAudio and libdbus are not built with ThreadSanitizer, and it cannot see how
# they synchronise their own threads (Qt's painting pool, say): ignore_noninstrumented_modules
# leaves out what their own code does, so that what is reported is what the game's code does.
# ThreadSanitizer's second of sleep at exit (atexit_sleep_ms) is left out: tests time how soon
# the program ends. The build needs the same options: it runs the generators it builds.
# The tests whose verdict is a time (label timed: a sound heard within so many milliseconds)
# stay in the release tree: instrumented, the mixer runs several times slower and a sound of
# the PipeWire restart case was mixed too late to count in one run of four. The sound thread
# and SDL's callback still run here, under the broken sounds' shards with a device and the
# end-to-end sound tests.
THREAD_BUILD ?= build-thread
THREAD_SANITIZER_OPTIONS = TSAN_OPTIONS="ignore_noninstrumented_modules=1 atexit_sleep_ms=0 second_deadlock_stack=1 \
	suppressions=$(CURDIR)/tests/sanitize/tsan.supp"
.PHONY: thread-test
thread-test: setup-test
	@cmake -S . -B $(THREAD_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_THREAD_SANITIZE=ON -DKORVANE_BENCH=OFF >/dev/null
	@$(THREAD_SANITIZER_OPTIONS) cmake --build $(THREAD_BUILD) -j $(JOBS)
	@$(THREAD_SANITIZER_OPTIONS) bash cmake/run_ctest.sh $(THREAD_BUILD) $(TEST_SLOTS) -L '^threads$$' -LE '^timed$$'
