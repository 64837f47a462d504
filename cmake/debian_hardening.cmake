# The hardening Debian asks of its packages' binaries (fortified functions, stack
# protection, read-only relocations bound at start), taken from dpkg-buildflags so that
# the package is built as Debian's own tools would build it. The build type keeps its own
# optimisation and debug information. Not in checked builds, whose sanitizers bring their
# own instrumentation, nor when cross-building.
option(LARKSPIRE_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(LARKSPIRE_DPKG_BUILDFLAGS dpkg-buildflags)
if(LARKSPIRE_HARDENING AND LARKSPIRE_DPKG_BUILDFLAGS AND NOT LARKSPIRE_SANITIZE
   AND NOT CMAKE_CROSSCOMPILING AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${LARKSPIRE_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O|g)")
        set(hardening_${kind} ${flags})
    endforeach()
    add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
    add_link_options(${hardening_LDFLAGS})
    message(STATUS "Hardening from dpkg-buildflags: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} "
                   "${hardening_LDFLAGS}")
endif()
