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
	xvfb xdotool x11-apps imagemagick xauth \
	dpkg-dev file desktop-file-utils

# The web edition and its browser tests, which `make run` does not need:
# Debian's emscripten builds the page (make web); Debian's chromium, driven
# by node and the npm package playwright-core, tests and times it.
WEB_BUILD_DIR     ?= build-web
WEB_PAGE          := $(CURDIR)/$(WEB_BUILD_DIR)/bahnwender.html
WEB_BUILD_PACKAGES := emscripten nodejs
WEB_TEST_PACKAGES  := emscripten nodejs chromium

.PHONY: all deps build run test bench package screenshots sanitize-test clean web web-test-setup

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
test: build web-test-setup
	@cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory sanitize-test

sanitize-test: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DBAHNWENDER_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	@cd $(SANITIZE_DIR) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j$(JOBS)

bench: build web-test-setup
	@$(BUILD_DIR)/bench/bahnwender_bench --benchmark_min_time=0.2
	@$(BUILD_DIR)/bench/start_action_bench --benchmark_min_time=0.2
	@BAHNWENDER_WEB_PAGE=$(WEB_PAGE) BAHNWENDER_NATIVE_BENCH=$(CURDIR)/$(BUILD_DIR)/bench/bahnwender_bench \
		node bench/web/start_action_bench.mjs

# A Debian package of the program: $(BUILD_DIR)/bahnwender_<version>_<arch>.deb
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The README's screenshots, taken of the program under Xvfb in a German locale,
# and of the web page by its browser tests.
screenshots: build web-test-setup
	@mkdir -p docs
	@cd $(BUILD_DIR) && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 BAHNWENDER_SCREENSHOT_DIR=$(CURDIR)/docs \
		ctest -R 'end_to_end_test|web_page_test' --output-on-failure

# One self-contained page: $(WEB_BUILD_DIR)/bahnwender.html
web:
	@tools/install_dependencies.sh $(WEB_BUILD_PACKAGES)
	@emcmake cmake -S . -B $(WEB_BUILD_DIR) -DBAHNWENDER_DESKTOP=OFF -DBUILD_TESTING=OFF \
		-DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WEB_BUILD_DIR) -j$(JOBS)

# The browser tests join the main build's tests, with the page they test.
web-test-setup: build web
	@tools/install_dependencies.sh $(WEB_TEST_PACKAGES)
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@cmake -S . -B $(BUILD_DIR) -DBAHNWENDER_WEB_PAGE=$(WEB_PAGE) >/dev/null

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_BUILD_DIR)
