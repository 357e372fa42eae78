# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up and everyday commands. `make run` and `make test` install what is
# missing (Debian packages, as root or through sudo), build, and then open the
# window or run every test.

# The build folders of the presets "normal" and "sanitize" in CMakePresets.json.
BUILD_DIR    := build
SANITIZE_DIR := build-sanitize
JOBS         ?= 2

# A pipe fails when any of its commands fails (the build's output is filtered).
SHELL       := /bin/bash
.SHELLFLAGS := -o pipefail -c

# Building and running the program: compiler and build tools (Ninja, and
# ccache, which keeps what it compiled for the next build of the same
# source); Qt 6 Widgets with its translation tools and its own German texts;
# a fallback font for Qt's own texts (the window's font is in the program);
# dpkg-buildflags (Debian's hardening flags); the converter of the manual
# page; the tools CPack needs for the Debian package; libqrencode, which
# encodes the QR codes a class scans.
RUN_PACKAGES := \
	g++ cmake ninja-build ccache make pkg-config \
	qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqrencode-dev \
	fonts-dejavu-core \
	dpkg-dev scdoc file

# What the unit tests add (make check): the test and benchmark libraries
# (the benchmarks are built with the tests), Python for the scripted tests,
# the serif font the info page's generator sets its text in, the German
# locale the program's messages are read in, the X protocol's C library,
# through which the start benchmark watches the window; zbarimg, a decoder
# of our own QR codes independent of the encoder, and poppler's tools that
# read the worksheets' text, size and pictures.
UNIT_TEST_PACKAGES := libgtest-dev libbenchmark-dev python3 fonts-liberation locales libxcb1-dev \
	zbar-tools poppler-utils
TEST_LOCALES := de_DE.UTF-8

# What the other tests add, one group a line: an X server, input and
# screenshot tools and a window manager for the tests that drive the real
# program; a D-Bus session with the accessibility bus and its Python client,
# to read the program as a screen reader does; the screen reader Orca and
# speech-dispatcher (whose generic module writes what would be spoken); the
# checkers of the package, its desktop entry, manual pages and AppStream
# metadata; clang and its fuzzer runtime, for the fuzz test of the setting
# text's reader.
TEST_PACKAGES := \
	xvfb xdotool xclip x11-apps x11-utils imagemagick xauth openbox \
	dbus-daemon dbus-bin at-spi2-core python3-pyatspi \
	orca speech-dispatcher \
	lintian desktop-file-utils man-db appstream \
	clang libclang-rt-14-dev

# The web edition and its browser tests, which `make run` does not need:
# Debian's emscripten builds the page (make web), the npm package esbuild
# bundles its modules, rsvg-convert renders the app folder's icons; Debian's
# chromium, driven by node and the npm package playwright-core, tests and
# times it; poppler's pdftoppm renders what the page prints; WebKitGTK's
# WebKitWebDriver drives WebKit, the engine of Safari and of every browser
# on iPads and iPhones, from node over the W3C WebDriver protocol; Debian's
# firefox-esr, driven from node over its own Marionette protocol, runs the
# learning platform's killed-browser and resume cases; unzip opens the
# lesson's SCORM package as a learning platform does, and xmllint holds its
# manifest to what a platform reads.
WEB_BUILD_DIR     ?= build-web
WEB_PAGE          := $(CURDIR)/$(WEB_BUILD_DIR)/bahnwender.html
WEB_BUILD_PACKAGES := emscripten nodejs librsvg2-bin
WEB_TEST_PACKAGES  := chromium poppler-utils webkit2gtk-driver firefox-esr unzip libxml2-utils

# The build folders are Ninja's. CMake cannot change the generator of a
# folder an older Makefile configured for make: such a folder is made anew.
ninja_folder = if [[ -f $(1)/CMakeCache.txt ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt; then rm -rf $(1); fi

# What Ninja says when there is nothing to build (it looks at the folders
# of the CMake files' globs first): `make run` on a built tree prints the
# program's output alone.
quiet_build = sed '/^ninja: no work to do\.$$/d; /^\[0\/[0-9]*\] Re-checking globbed directories\.\.\.$$/d'

.PHONY: all deps unit-test-deps test-deps build build-tests run check test test-builds bench package screenshots \
	sanitize-build sanitize-test clean web web-test-setup

all: build

deps:
	@tools/install_dependencies.sh $(RUN_PACKAGES)

unit-test-deps:
	@tools/install_dependencies.sh $(RUN_PACKAGES) $(UNIT_TEST_PACKAGES)
	@tools/generate_locales.sh $(TEST_LOCALES)

test-deps: unit-test-deps
	@tools/install_dependencies.sh $(TEST_PACKAGES) $(WEB_BUILD_PACKAGES) $(WEB_TEST_PACKAGES)

# The program alone needs no test library: a new build folder starts without
# the tests. Once the tests are turned on, they stay on. Configured only
# when the folder is new: a build configures again by itself when a CMake
# file has changed.
build: deps
	@$(call ninja_folder,$(BUILD_DIR))
	@[[ -f $(BUILD_DIR)/CMakeCache.txt ]] || cmake --preset normal -DBUILD_TESTING=OFF >/dev/null
	@cmake --build --preset normal --target bahnwender -j$(JOBS) | $(quiet_build)

build-tests: unit-test-deps
	@$(call ninja_folder,$(BUILD_DIR))
	@[[ -f $(BUILD_DIR)/CMakeCache.txt ]] && grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt \
		|| cmake --preset normal -DBUILD_TESTING=ON >/dev/null
	@cmake --build --preset normal -j$(JOBS) | $(quiet_build)

# Without a display the program says so in one line and exits non-zero.
run: build
	@$(BUILD_DIR)/bahnwender

# The quick loop while working: builds, then runs the unit tests of the
# core and of the desktop window (ctest's label "unit"), in a minute or two
# on a built tree. It installs only what they need; the rest needs make test.
check: build-tests
	@ctest --preset normal -L unit -j$(JOBS)
	@echo "Unit tests passed. The rest: ctest --preset normal -L end-to-end (the real program under Xvfb, Orca),"
	@echo "-L browser (the web page; make web-test-setup first), -L package, -L fuzz; or all of it: make test."

# Every test, then every test of the program's own code again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer. On a fresh machine the
# program and its tests build while the other test tools install and the
# page builds (test-builds, both at once): the main build is configured
# first, with the page's path, so that neither configures it while the
# other builds, and once more after, when the test tools are there (clang,
# for the fuzz test). While the tests wait for X servers, the screen
# reader and browsers, the sanitize build takes the processor time they
# leave, at the lowest priority so that it never holds them up; what it
# says is shown after the tests.
SANITIZE_LOG := $(BUILD_DIR)/sanitize-build.log

test: unit-test-deps
	@$(call ninja_folder,$(BUILD_DIR))
	@cmake --preset normal -DBUILD_TESTING=ON -DBAHNWENDER_WEB_PAGE=$(WEB_PAGE) >/dev/null
	@$(MAKE) --no-print-directory -j2 --output-sync=line test-builds
	@cmake --preset normal >/dev/null
	@nice -n 19 $(MAKE) --no-print-directory sanitize-build >$(SANITIZE_LOG) 2>&1 & build=$$!; \
		ctest --preset normal -j$(JOBS); tests=$$?; \
		wait $$build; built=$$?; \
		echo "The sanitize build, beside the tests:"; cat $(SANITIZE_LOG); \
		[[ $$tests -eq 0 && $$built -eq 0 ]]
	@ctest --preset sanitize -j$(JOBS)

test-builds: build-tests web-test-setup

sanitize-build: test-deps
	@$(call ninja_folder,$(SANITIZE_DIR))
	@[[ -f $(SANITIZE_DIR)/CMakeCache.txt ]] || cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j$(JOBS) | $(quiet_build)

sanitize-test: sanitize-build
	@ctest --preset sanitize -j$(JOBS)

# Every benchmark, each figure with its verdict against its goal, and at
# the end the goals that are over; it fails only after all have run.
# BENCH_MIN_TIME: seconds each native benchmark runs at least.
BENCH_MIN_TIME ?= 0.2
bench: web-test-setup build-tests
	@node bench/run_benchmarks.mjs --build $(CURDIR)/$(BUILD_DIR) --page $(WEB_PAGE) --min-time $(BENCH_MIN_TIME)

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
	@$(call ninja_folder,$(WEB_BUILD_DIR))
	@[[ -f $(WEB_BUILD_DIR)/CMakeCache.txt ]] || cmake --preset web -B $(WEB_BUILD_DIR) >/dev/null
	@cmake --build $(WEB_BUILD_DIR) -j$(JOBS) | $(quiet_build)

# The bundler, from the lockfile; installed again only when the lockfile changes.
web/node_modules/.package-lock.json: web/package-lock.json
	@tools/install_dependencies.sh $(WEB_BUILD_PACKAGES)
	@cd web && npm ci --no-audit --no-fund --loglevel=error

# The browser tests join the main build's tests, with the page they test:
# the path is set once, the page and the main build may be built at the same
# time (make test), and whichever comes second sets it.
web-test-setup: test-deps web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@[[ -f $(BUILD_DIR)/CMakeCache.txt ]] && grep -qxF 'BAHNWENDER_WEB_PAGE:FILEPATH=$(WEB_PAGE)' $(BUILD_DIR)/CMakeCache.txt \
		|| cmake --preset normal -DBUILD_TESTING=ON -DBAHNWENDER_WEB_PAGE=$(WEB_PAGE) >/dev/null

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_BUILD_DIR)
