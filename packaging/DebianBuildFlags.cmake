# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them to every package
# Debian builds: stack protector, _FORTIFY_SOURCE, format-string checks, a
# read-only relocation table bound at start-up (-z relro -z now). The build
# folder the Debian package is made from is built with them.
#
# The optimisation and debug flags stay the build type's. The sanitizer
# build goes without: AddressSanitizer replaces the checked string
# functions, and _FORTIFY_SOURCE needs optimisation, which Debug lacks. So
# does the web page: WebAssembly has no stack protector's guard to link to,
# and no ELF relocations to make read-only.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT BAHNWENDER_SANITIZE AND NOT EMSCRIPTEN AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(hardening_default ON)
else()
  set(hardening_default OFF)
endif()
option(BAHNWENDER_HARDENING "Compile and link with Debian's hardening flags from dpkg-buildflags (package dpkg-dev)"
  ${hardening_default})

if(BAHNWENDER_HARDENING)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "BAHNWENDER_HARDENING needs dpkg-buildflags (package dpkg-dev)")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # hardening=+all adds bindnow (-z now) to the default set.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
        ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
