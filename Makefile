# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up and everyday commands. `make run` and `make test` install what is
# missing (Debian packages, as root or through sudo), build, and then open the
# window or run every test.

# The build folders of the presets "normal" and "sanitize" in CMakePresets.json.
BUILD_DIR    := build
SANITIZE_DIR := build-sanitize
JOBS         ?= 2

# Building and running the program: compiler and build tools; Qt 6 Widgets
# with its translation tools and its own German texts; a fallback font for
# Qt's own texts (the window's font is in the program); dpkg-buildflags
# (Debian's hardening flags); the converter of the manual page; the tools
# CPack needs for the Debian package; libqrencode, which encodes the QR
# codes a class scans.
RUN_PACKAGES := \
	g++ cmake make pkg-config \
	qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqrencode-dev \
	fonts-dejavu-core \
	dpkg-dev scdoc file

# What the tests add, one group a line: test and benchmark libraries, and the
# serif font the info page's generator sets its text in; an X server, input
# and screenshot tools and a window manager for the tests that drive the real
# program; a D-Bus session with the accessibility bus and its
# Python client, to read the program as a screen reader does; the screen
# reader Orca, speech-dispatcher (whose generic module writes what would be
# spoken) and the German locale both speak in; the checkers of the package,
# its desktop entry, manual pages and AppStream metadata; clang and its
# fuzzer runtime, for the fuzz test of the setting text's reader; zbarimg,
# a decoder of our own QR codes independent of the encoder, and poppler's
# tools that read the worksheets' text, size and pictures.
TEST_PACKAGES := \
	libgtest-dev libbenchmark-dev fonts-liberation \
	xvfb xdotool xclip x11-apps x11-utils imagemagick xauth openbox \
	dbus-daemon dbus-bin at-spi2-core python3-pyatspi \
	orca speech-dispatcher locales \
	lintian desktop-file-utils man-db appstream \
	clang libclang-rt-14-dev \
	zbar-tools poppler-utils
TEST_LOCALES := de_DE.UTF-8

# The web edition and its browser tests, which `make run` does not need:
# Debian's emscripten builds the page (make web), the npm package esbuild
# bundles its modules, rsvg-convert renders the app folder's icons; Debian's
# chromium, driven by node and the npm package playwright-core, tests and
# times it; poppler's pdftoppm renders what the page prints; WebKitGTK's
# WebKitWebDriver drives WebKit, the engine of Safari and of every browser
# on iPads and iPhones, from node over the W3C WebDriver protocol; unzip
# opens the lesson's SCORM package as a learning platform does, and xmllint
# holds its manifest to what a platform reads.
WEB_BUILD_DIR     ?= build-web
WEB_PAGE          := $(CURDIR)/$(WEB_BUILD_DIR)/bahnwender.html
WEB_BUILD_PACKAGES := emscripten nodejs librsvg2-bin
WEB_TEST_PACKAGES  := chromium poppler-utils webkit2gtk-driver unzip libxml2-utils

.PHONY: all deps test-deps build build-tests run check test bench package screenshots sanitize-test clean web web-test-setup

all: build

deps:
	@tools/install_dependencies.sh $(RUN_PACKAGES)

test-deps:
	@tools/install_dependencies.sh $(RUN_PACKAGES) $(TEST_PACKAGES) $(WEB_BUILD_PACKAGES) $(WEB_TEST_PACKAGES)
	@tools/generate_locales.sh $(TEST_LOCALES)

# The program alone needs no test library: a new build folder starts without
# the tests. Once `make test` has turned them on, they stay on.
build: deps
	@cmake --preset normal $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF) >/dev/null
	@cmake --build --preset normal -j$(JOBS)

build-tests: test-deps
	@cmake --preset normal -DBUILD_TESTING=ON >/dev/null
	@cmake --build --preset normal -j$(JOBS)

# Without a display the program says so in one line and exits non-zero.
run: build
	@$(BUILD_DIR)/bahnwender

# The quick loop while working: builds, then runs the unit tests of the
# core and of the desktop window (ctest's label "unit"), in a minute or two
# on a built tree. The rest needs make test.
check: build-tests
	@ctest --preset normal -L unit -j$(JOBS)
	@echo "Unit tests passed. The rest: ctest --preset normal -L end-to-end (the real program under Xvfb, Orca),"
	@echo "-L browser (the web page; make web-test-setup first), -L package, -L fuzz; or all of it: make test."

# Every test, then every test again built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: web-test-setup build-tests
	@ctest --preset normal -j$(JOBS)
	@$(MAKE) --no-print-directory sanitize-test

sanitize-test: test-deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j$(JOBS)
	@ctest --preset sanitize -j$(JOBS)

bench: web-test-setup build-tests
	@$(BUILD_DIR)/bench/bahnwender_bench --benchmark_min_time=0.2
	@$(BUILD_DIR)/bench/start_action_bench --benchmark_min_time=0.2
	@BAHNWENDER_WEB_PAGE=$(WEB_PAGE) BAHNWENDER_NATIVE_BENCH=$(CURDIR)/$(BUILD_DIR)/bench/bahnwender_bench \
		node bench/web/start_action_bench.mjs
	@BAHNWENDER_WEB_PAGE=$(WEB_PAGE) node bench/web/hits_bench.mjs
	@BAHNWENDER_WEB_PAGE=$(WEB_PAGE) node bench/web/startup_bench.mjs

# A Debian package of the program: $(BUILD_DIR)/bahnwender_<version>_<arch>.deb
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The README's screenshots, taken of the program under Xvfb in a German locale,
# and of the web page by its browser tests.
screenshots: web-test-setup build-tests
	@mkdir -p docs
	@cd $(BUILD_DIR) && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 BAHNWENDER_SCREENSHOT_DIR=$(CURDIR)/docs \
		ctest -R '^(end_to_end_test|task_end_to_end_test|lesson_end_to_end_test|web_page_test|web_touch_test|web_task_test|web_lesson_test|web_teacher_test)$$' --output-on-failure

# One self-contained page: $(WEB_BUILD_DIR)/bahnwender.html, built by the
# preset "web" (emscripten's toolchain), and beside it the folder for a web
# server, $(WEB_BUILD_DIR)/app/, with the page as an installable app, and a
# lesson for a learning platform, bahnwender-lesson-1142-2388-3640.zip.
web: web/node_modules/.package-lock.json
	@tools/install_dependencies.sh $(WEB_BUILD_PACKAGES)
	@cmake --preset web -B $(WEB_BUILD_DIR) >/dev/null
	@cmake --build $(WEB_BUILD_DIR) -j$(JOBS)

# The bundler, from the lockfile; installed again only when the lockfile changes.
web/node_modules/.package-lock.json: web/package-lock.json
	@tools/install_dependencies.sh $(WEB_BUILD_PACKAGES)
	@cd web && npm ci --no-audit --no-fund --loglevel=error

# The browser tests join the main build's tests, with the page they test.
web-test-setup: test-deps web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@cmake --preset normal -DBUILD_TESTING=ON -DBAHNWENDER_WEB_PAGE=$(WEB_PAGE) >/dev/null

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_BUILD_DIR)
