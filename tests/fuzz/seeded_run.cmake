# SPDX-License-Identifier: MIT
# Each fuzz target gets a short seeded run in the quick loop. The target is
# built with the ordinary compiler and no libFuzzer, and fed its seeds and a
# fixed stream of inputs mutated from them (seeded_run.cpp). The targets are
# compiled as they are written for clang, without our warning flags.
# 100000 inputs each take well under a second; each of the faults the
# seeded run is there for shows within the first few thousand.
set(seeded_runs 100000)
# The two hostile locales of fuzz_locales.h, compiled into the build tree by
# a fixture that ctest runs before the seeded runs. It takes a few hundredths
# of a second once they are compiled, and under half a second before.
set(fuzz_locales ${CMAKE_CURRENT_BINARY_DIR}/fuzz/locales)
add_test(NAME fuzz_locales_compiled
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/compile-locales ${fuzz_locales})
set_tests_properties(fuzz_locales_compiled PROPERTIES LABELS unit FIXTURES_SETUP fuzz_locales)
foreach(target fuzz_number_text fuzz_trip_report fuzz_entry_reading fuzz_money_writer)
    string(REPLACE "fuzz_" "" corpus ${target})
    add_library(${target}_target OBJECT ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_link_libraries(${target}_target PRIVATE figures)
    mileagecost_include_root(${target}_target tests PRIVATE)
    add_executable(seeded_${target} ${CMAKE_CURRENT_LIST_DIR}/seeded_run.cpp)
    target_link_libraries(seeded_${target} PRIVATE ${target}_target figures mileagecost_warnings)
    set_target_properties(${target}_target seeded_${target} PROPERTIES AUTOMOC OFF)
    add_test(NAME seeded_${target}
        COMMAND seeded_${target} ${seeded_runs} 25
                ${CMAKE_CURRENT_LIST_DIR}/corpus/${corpus})
    # The sanitizer build's leak check knows the C library's own LOCPATH leak.
    set_tests_properties(seeded_${target} PROPERTIES LABELS unit
        FIXTURES_REQUIRED fuzz_locales
        ENVIRONMENT "LOCPATH=${fuzz_locales}:/usr/lib/locale;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp")
endforeach()
