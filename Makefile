# gammatune: `make run` builds and starts the program, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Building and the unit tests.
BUILD_PACKAGES := cmake make g++ qt6-base-dev libgl-dev libgtest-dev locales
# What the program runs and what the tests under a real X server use.
RUNTIME_PACKAGES := x11-xserver-utils qt6-qpa-plugins xserver-xorg-core xserver-xorg-video-dummy xdotool \
                    x11-utils imagemagick
PACKAGES := $(BUILD_PACKAGES) $(RUNTIME_PACKAGES)

.PHONY: all deps build run test clean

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

build: deps
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/gammatune

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
