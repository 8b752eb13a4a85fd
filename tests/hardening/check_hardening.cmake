# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the hardening of the program with Debian's hardening-check.
# Run as: cmake -DHARDENING_CHECK=... -DPROGRAM=... -DPROBE=...
#               [-DINSTALL_FROM=build-dir -DPREFIX=dir] -P check_hardening.cmake
# With INSTALL_FROM the build is first installed into PREFIX, and PROGRAM
# names the program there. PROBE is fortifyprobe.cpp built with the same flags.
#
# What hardening-check is not asked about, and why:
# - control-flow protection (IBT/SHSTK): Debian 12 does not build with it and
#   its C start files carry no such marking, so no program linked on it can
#   have one;
# - fortification, for PROGRAM only: hardening-check counts a program without
#   a single checked libc call as unfortified, and this program's copies all
#   go into buffers whose size is known only at run time. The probe, built
#   with the same flags, is held to the full check and must stop on an
#   overflow.

foreach(var HARDENING_CHECK PROGRAM PROBE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_hardening.cmake needs -D${var}=...")
    endif()
endforeach()

set(failed FALSE)

function(hardening_check)
    execute_process(COMMAND ${HARDENING_CHECK} --nocfprotection ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

if(DEFINED INSTALL_FROM)
    file(REMOVE_RECURSE ${PREFIX})
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${INSTALL_FROM} --prefix ${PREFIX}
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "installing into ${PREFIX} failed")
    endif()
endif()
if(NOT EXISTS ${PROGRAM})
    message(FATAL_ERROR "no program at ${PROGRAM}")
endif()
hardening_check(--nofortify ${PROGRAM})
hardening_check(${PROBE})

execute_process(COMMAND ${PROBE} short RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "short\n")
    message(SEND_ERROR "the probe failed on a text that fits: ${result}")
    set(failed TRUE)
endif()
execute_process(COMMAND ${PROBE} "a text longer than the buffer"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(result EQUAL 0 OR NOT error MATCHES "buffer overflow detected")
    message(SEND_ERROR "fortification did not stop an overflow: ${result} ${error}")
    set(failed TRUE)
endif()

if(failed)
    message(FATAL_ERROR "hardening check failed")
endif()
message(STATUS "hardening: PIE, full RELRO, stack protector and fortification in force")
