# SPDX-License-Identifier: MIT
# gammatune: `make run` builds and starts the program, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
RELEASE_DIR ?= build-release
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Building and the unit tests.
BUILD_PACKAGES := cmake make g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev libgtest-dev \
                  libbenchmark-dev libx11-dev libxcb1-dev libxcb-randr0-dev libxrandr-dev \
                  pkg-config qt6-tools-dev qt6-l10n-tools locales
# What the program runs, and what the tests under a real X server use: Xorg with the dummy
# driver, Xvfb, XWayland under a headless Weston, a screen reader's view over AT-SPI, and a
# system bus with polkit and pkexec for the save from the menu, with a test agent in Python.
RUNTIME_PACKAGES := x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy xdotool \
                    x11-utils imagemagick xvfb weston xwayland dbus-daemon dbus-session-bus-common \
                    dbus-system-bus-common at-spi2-core python3-pyatspi python3-dbus python3-gi \
                    pkexec polkitd qt6-translations-l10n
# Packaging, and the checks a distribution runs on a package and its files.
PACKAGE_PACKAGES := dpkg-dev desktop-file-utils appstream lintian devscripts groff-base mandoc man-db \
                    libxml2-utils
PACKAGES := $(BUILD_PACKAGES) $(RUNTIME_PACKAGES) $(PACKAGE_PACKAGES)
# The languages the window speaks, for the C library too (its messages, such as strerror's).
LOCALES := de_DE fr_FR es_ES

.PHONY: all deps build sanitize-build run test judge fuzz bench package translations clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi
	@for locale in $(LOCALES); do \
	  locale -a | grep -qix "$$locale.utf8" || { echo "Generating the locale $$locale.UTF-8"; \
	    $(SUDO) localedef -i $$locale -f UTF-8 $$locale.UTF-8; }; \
	done

build: deps
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/gammatune

# The same sources built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, with
# the libFuzzer targets; any sanitizer report makes its test fail.
sanitize-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug \
	    -DGAMMATUNE_SANITIZE=ON -DGAMMATUNE_FUZZ=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test: build sanitize-build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -L 'unit|fuzz'

# CASES generated configurations (seeded by SEED), each saved by the real code and judged by a
# real Xorg server restarted on the result; `make test` judges a hundred.
CASES ?= 1500
SEED ?= 20261218
judge: build
	tests/realx/generated.sh $(BUILD_DIR)/tests/save_once $(CASES) $(SEED)

# Each fuzz target for FUZZ_SECONDS; what it finds beyond the seeds goes to $(SANITIZE_DIR)/fuzz.
fuzz: sanitize-build
	@for target in reply rewrite; do \
	  mkdir -p $(SANITIZE_DIR)/fuzz/found-$$target && \
	  ./$(SANITIZE_DIR)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) \
	      -artifact_prefix=$(SANITIZE_DIR)/fuzz/ \
	      $(SANITIZE_DIR)/fuzz/found-$$target fuzz/corpus/$$target || exit 1; \
	done

# Benchmarks in a Release build, each against its floor measured in the same run.
bench: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DGAMMATUNE_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	bench/run.sh $(RELEASE_DIR)

# A Debian package of the program in $(BUILD_DIR). Its file times are the last commit's, so the
# same sources give the same package, byte for byte.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
package: build
	cd $(BUILD_DIR) && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack -G DEB

# Brings the translation files under translations/ up to date with the window's texts.
translations: build
	cmake --build $(BUILD_DIR) --target translations

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(RELEASE_DIR)
