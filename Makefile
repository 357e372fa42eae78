# Set-up and everyday commands. `make run` and `make test` install what is
# missing (Debian packages, as root or through sudo), build, and then open the
# window or run every test.

BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
JOBS         ?= 2

# Compiler and build tools; Qt 6 Widgets; test and benchmark libraries; the
# fonts the window uses; an X server, input and screenshot tools for the tests
# that drive the real program; the tools that build and check the Debian package.
DEBIAN_PACKAGES := \
	g++ cmake make pkg-config \
	qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
	libgtest-dev libbenchmark-dev \
	fonts-liberation fonts-dejavu-core \
	xvfb xdotool x11-apps x11-utils imagemagick xauth openbox \
	dbus-daemon dbus-bin at-spi2-core python3-pyatspi \
	dpkg-dev file desktop-file-utils

.PHONY: all deps build run test bench package screenshots sanitize-test clean

all: build

deps:
	@tools/install_dependencies.sh $(DEBIAN_PACKAGES)

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)

# Without a display the program says so in one line and exits non-zero.
run: build
	@$(BUILD_DIR)/bahnwender

# Every test, then every test again built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory sanitize-test

sanitize-test: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DBAHNWENDER_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	@cd $(SANITIZE_DIR) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j$(JOBS)

bench: build
	@$(BUILD_DIR)/bench/bahnwender_bench --benchmark_min_time=0.2
	@$(BUILD_DIR)/bench/start_action_bench --benchmark_min_time=0.2

# A Debian package of the program: $(BUILD_DIR)/bahnwender_<version>_<arch>.deb
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The README's screenshots, taken of the program under Xvfb in a German locale.
screenshots: build
	@mkdir -p docs
	@cd $(BUILD_DIR) && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 BAHNWENDER_SCREENSHOT_DIR=$(CURDIR)/docs \
		ctest -R end_to_end_test --output-on-failure

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
