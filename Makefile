# SPDX-License-Identifier: MIT
# gammatune: `make run` builds and starts the program, `make test` builds and runs every test.
# Both first install whatever Debian packages they need that are missing; JOBS (the number of
# processors unless given) is how many compile at once, TEST_JOBS (twice that) how many tests
# run at once.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
RELEASE_DIR ?= build-release
FUZZ_SECONDS ?= 300
JOBS ?= $(shell nproc)
# The tests wait on X servers and on the programs they start much of the time: twice as many
# at once as JOBS keep the processors busy.
TEST_JOBS ?= $(shell echo $$(($(JOBS) * 2)))

# What building and running the program need, which `make run` installs; qt6-wayland lets the
# window show natively on a Wayland session; on Wayland the keeper speaks to the compositor
# through libwayland-client, its protocol code made by wayland-scanner.
RUN_PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev \
                libx11-dev libxcb1-dev libxcb-randr0-dev x11-xserver-utils qt6-translations-l10n \
                qt6-wayland libwayland-dev libwayland-bin
# What the tests add: GoogleTest and Google Benchmark, clang for the sanitizer build, lld that
# links the tests, and for the tests under a real X server Xorg with the dummy driver, Xvfb,
# XWayland under a headless Weston, a screen reader's view over AT-SPI, and a system bus with
# polkit and pkexec for the save from the menu, with a test agent in Python, and a headless sway
# for the window on Wayland.
TEST_PACKAGES := clang libclang-rt-14-dev lld libgtest-dev libbenchmark-dev libxrandr-dev locales \
                 xserver-xorg-core xserver-xorg-video-dummy xdotool x11-utils imagemagick xvfb \
                 weston xwayland dbus-daemon dbus-session-bus-common dbus-system-bus-common \
                 at-spi2-core python3-pyatspi python3-dbus python3-gi pkexec polkitd \
                 sway
# What packaging adds, which `make package` installs: dpkg-shlibdeps for the package's
# dependencies, and file, with which CPack finds the programs among the files.
PACKAGE_PACKAGES := dpkg-dev file
# The checks a distribution runs on a package and its files, which the package tests run.
PACKAGE_CHECK_PACKAGES := desktop-file-utils appstream lintian devscripts groff-base mandoc man-db \
                          libxml2-utils
PACKAGES := $(RUN_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES) $(PACKAGE_CHECK_PACKAGES)
# The C library's locales of the languages the window speaks (translations/languages), for its
# messages too, such as strerror's.
LOCALES := $(shell awk '/^[a-z]/ { print $$2 }' translations/languages)

# Sets the shell's as_root to what runs a command as root: nothing for root, sudo where there is
# one; else says in one line, $(1), what root is to run, and fails.
comma := ,
define find_root
if [ "$$(id -u)" -eq 0 ]; then as_root=""; \
	elif command -v sudo >/dev/null; then as_root=sudo; \
	else echo "$(1)" >&2; exit 1; fi
endef

# Installs the Debian packages of $(1) that are missing.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -z "$$missing" ]; then exit 0; fi; \
	$(call find_root,Missing packages; as root$(comma) run: apt-get install -y $$missing); \
	echo "Installing:" $$missing; \
	$$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	$$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing
endef

.PHONY: all run-deps package-deps deps build sanitize-build run test judge fuzz bench package translations \
        screenshots clean

all: build

run-deps:
	$(call install_missing,$(RUN_PACKAGES))

package-deps:
	$(call install_missing,$(RUN_PACKAGES) $(PACKAGE_PACKAGES))

deps:
	$(call install_missing,$(PACKAGES))
	@for locale in $(LOCALES); do \
	  locale -a | grep -qix "$$locale.utf8" && continue; \
	  $(call find_root,Missing the locale $$locale.UTF-8; as root$(comma) run: localedef -i $$locale -f UTF-8 $$locale.UTF-8); \
	  echo "Generating the locale $$locale.UTF-8"; \
	  $$as_root localedef -i $$locale -f UTF-8 $$locale.UTF-8; \
	done

build: deps
	cmake -S . -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program: a build folder made here has no tests, and one that has them is kept.
run: run-deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target gammatune
	./$(BUILD_DIR)/gammatune

# The same sources built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, with
# the libFuzzer targets; any sanitizer report makes its test fail.
sanitize-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug \
	    -DGAMMATUNE_SANITIZE=ON -DGAMMATUNE_FUZZ=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test: build sanitize-build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(TEST_JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(TEST_JOBS) -L 'unit|fuzz'

# CASES generated configurations (seeded by SEED), each saved by the real code and judged by a
# real Xorg server restarted on the result; `make test` judges a hundred.
CASES ?= 1500
SEED ?= 20261218
judge: build
	tests/realx/generated.sh $(BUILD_DIR)/tests/save_once $(CASES) $(SEED)

# Each fuzz target for FUZZ_SECONDS, with JOBS workers; what it finds beyond the seeds goes to
# $(SANITIZE_DIR)/fuzz. A zero byte's fault the rewrite once had took one worker about 160 s to
# find from the seeds, eight workers 20 s.
fuzz: sanitize-build
	@for target in reply rewrite; do \
	  mkdir -p $(SANITIZE_DIR)/fuzz/found-$$target && \
	  ./$(SANITIZE_DIR)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -fork=$(JOBS) \
	      -artifact_prefix=$(SANITIZE_DIR)/fuzz/ \
	      $(SANITIZE_DIR)/fuzz/found-$$target fuzz/corpus/$$target || exit 1; \
	done

# Benchmarks in a Release build, each against its floor measured in the same run.
bench: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DGAMMATUNE_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	bench/run.sh $(RELEASE_DIR)

# A Debian package of the program in $(BUILD_DIR), which installs only what building and
# packaging need and builds only what the package holds: a build folder made here has no tests,
# and one that has them is kept. Its file times are the last commit's, so the same sources give
# the same package, byte for byte.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
package: package-deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target installed_files
	cd $(BUILD_DIR) && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack -G DEB

# Brings the translation files under translations/ up to date with the window's texts, and
# makes the file of a language new in translations/languages, every text in it untranslated.
translations: run-deps
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) --target translations

# The README's pictures, taken by the real-X scenarios of the window as it is now: on one monitor,
# in German, on a display without gamma, and with two monitors, the second one chosen.
SCREENSHOTS := screenshot screenshot-de screenshot-no-gamma screenshot-two-displays
screenshots: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -R '^realx\.(screenshot|german|xvfb|snippets)$$'
	for shot in $(SCREENSHOTS); do cp $(BUILD_DIR)/$$shot.png docs/$$shot.png || exit 1; done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(RELEASE_DIR)
