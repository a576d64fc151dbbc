# SPDX-License-Identifier: MIT
# mileagecost_hardening: the hardening flags that the builder's own flags lack.
#
# A distribution's build flags (CXXFLAGS, CPPFLAGS, LDFLAGS) come first and
# win: a flag of the same family there is left as given, and a fortify level
# set there is never undefined or lowered. Where nothing sets one, the
# highest level this compiler and C library support is used.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_library(mileagecost_hardening INTERFACE)
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
endif()

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
# CMake passes CXXFLAGS on (as CMAKE_CXX_FLAGS) but not CPPFLAGS, which
# Debian's tools hand to the compiler themselves; both count as the builder's.
set(builder_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(builder_preprocessor_flags "$ENV{CPPFLAGS}")
set(builder_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")

# Adds FLAG unless the builder's compile flags hold one matching PATTERN.
function(mileagecost_harden pattern flag)
    if(NOT builder_compile_flags MATCHES "${pattern}")
        target_compile_options(mileagecost_hardening INTERFACE ${flag})
    endif()
endfunction()

mileagecost_harden("-f(no-)?stack-protector" -fstack-protector-strong)
mileagecost_harden("-f(no-)?stack-clash-protection" -fstack-clash-protection)
check_cxx_compiler_flag(-fcf-protection MILEAGECOST_HAS_CF_PROTECTION)
if(MILEAGECOST_HAS_CF_PROTECTION)
    mileagecost_harden("-f(no-)?cf-protection" -fcf-protection)
endif()

# The fortify level: the last one the builder's flags define, else ours.
set(fortify_pattern "-D *_FORTIFY_SOURCE(=[0-9]*)?|-U *_FORTIFY_SOURCE")
string(REGEX MATCHALL "${fortify_pattern}" compile_fortify "${builder_compile_flags}")
string(REGEX MATCHALL "${fortify_pattern}" preprocessor_fortify "${builder_preprocessor_flags}")
if(compile_fortify)
    # Already on every compile line, after the compiler's own default.
    message(STATUS "Fortify level: as CXXFLAGS give it")
elseif(preprocessor_fortify)
    # Given in CPPFLAGS, which CMake does not pass on: passed as given.
    string(REPLACE " " "" preprocessor_fortify "${preprocessor_fortify}")
    target_compile_options(mileagecost_hardening INTERFACE ${preprocessor_fortify})
    message(STATUS "Fortify level: as CPPFLAGS give it")
else()
    # Some compilers define a level of their own when optimising; a level
    # defined twice is a warning, so theirs is undefined first where ours is
    # higher.
    set(CMAKE_REQUIRED_QUIET ON)
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles("#include <cstring>
        #ifndef _FORTIFY_SOURCE
        #error none
        #endif
        int main() { return _FORTIFY_SOURCE; }" MILEAGECOST_COMPILER_FORTIFIES)
    foreach(level 3 2)
        set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level}")
        check_cxx_source_compiles("#include <cstring>
            #if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < ${level}
            #error level ${level} unsupported
            #endif
            int main() { return 0; }" MILEAGECOST_FORTIFY_${level})
        if(MILEAGECOST_FORTIFY_${level})
            set(fortify_level ${level})
            break()
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_QUIET)
    if(fortify_level)
        if(MILEAGECOST_COMPILER_FORTIFIES)
            target_compile_options(mileagecost_hardening INTERFACE -U_FORTIFY_SOURCE)
        endif()
        target_compile_options(mileagecost_hardening INTERFACE -D_FORTIFY_SOURCE=${fortify_level})
        message(STATUS "Fortify level: ${fortify_level}")
    endif()
endif()

# A builder's -z flag counts in each form it can be written in
# (-Wl,-z,now, -Wl,-z -Wl,now, -z now), and in its negated form too: -z
# lazy and -z norelro are the builder's choice as much as -z now and -z relro.
function(mileagecost_harden_link pattern)
    if(NOT builder_link_flags MATCHES "(^|[ ,])(-z[ ,]+|-Wl,-z +-Wl,)(${pattern})([ ,]|$)")
        target_link_options(mileagecost_hardening INTERFACE ${ARGN})
    endif()
endfunction()
if(NOT builder_link_flags MATCHES "(^| )-(no-)?pie( |$)")
    target_link_options(mileagecost_hardening INTERFACE -pie)
endif()
mileagecost_harden_link("(no)?relro" LINKER:-z,relro)
mileagecost_harden_link("now|lazy" LINKER:-z,now)
