# The program is built hardened as Debian's own packages are (dpkg-buildflags with
# hardening=+all): the stack protector, checked libc calls (_FORTIFY_SOURCE), format
# checks, and relocations made read-only and bound at start. The optimisation and debug
# choices in those flags are the build type's here, so they are left out.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (Debian's dpkg-dev) is missing, so the program is built "
                    "without Debian's hardening: ./scripts/install-deps play")
    return()
endif()

function(debian_build_flags kind result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*)$")
    # The checked calls need an optimising build; a debug build would only warn of them.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        list(FILTER flags EXCLUDE REGEX "_FORTIFY_SOURCE")
    endif()
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS hardening_cppflags)
debian_build_flags(CXXFLAGS hardening_cxxflags)
debian_build_flags(LDFLAGS hardening_ldflags)
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
