# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the fuzz target with clang++ and runs it for a bounded time.
# Run as: cmake -DURN_SOURCE_DIR=... -DWORK_DIR=... -DCLANGXX=... -DSECONDS=...
#               -P run_fuzz.cmake
# The inputs libFuzzer finds go into WORK_DIR, never into the corpus kept in
# the source tree; a failing input is written there as crash-<hash>.

foreach(var URN_SOURCE_DIR WORK_DIR CLANGXX SECONDS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "run_fuzz.cmake needs -D${var}=...")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}")
    endif()
endfunction()

set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -S ${URN_SOURCE_DIR}/tests/fuzz/target -B ${build}
    -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DURN_SOURCE_DIR=${URN_SOURCE_DIR} -DURN_WERROR=ON)
run(${CMAKE_COMMAND} --build ${build})

set(found ${WORK_DIR}/found)
file(REMOVE_RECURSE ${found})
file(MAKE_DIRECTORY ${found})
# 512 bytes reach a digit run longer than the range of a double. An input
# takes milliseconds; the per-input limit (wall-clock time) catches a hang
# and leaves room for the machine stopping for a while, as a paused virtual
# machine does.
execute_process(
    COMMAND ${build}/fuzz_calc -max_total_time=${SECONDS} -max_len=512 -timeout=120
        -print_final_stats=1 -artifact_prefix=${WORK_DIR}/
        ${found} ${URN_SOURCE_DIR}/tests/fuzz/corpus
    RESULT_VARIABLE result
    ERROR_VARIABLE log ECHO_ERROR_VARIABLE)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the fuzz target failed (${result}); the input is in ${WORK_DIR}")
endif()
string(REGEX MATCH "Done ([0-9]+) runs in ([0-9]+) second" done "${log}")
set(runs ${CMAKE_MATCH_1})
set(seconds ${CMAKE_MATCH_2})
string(REGEX MATCH "Seed: ([0-9]+)" seed "${log}")
message(STATUS "figure: fuzzing: ${runs} executions of the core's entry points in ${seconds} s, "
    "no invariant broken (libFuzzer ${seed})")
