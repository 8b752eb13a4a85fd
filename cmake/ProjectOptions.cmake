# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Compiler settings every target of the project links: warnings and the
# usual Debian hardening (PIE, full RELRO, stack protector, fortified libc),
# or, for the test build that looks for memory and undefined-behaviour
# faults, the sanitizers in their place.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(URN_WERROR "Treat compiler warnings as errors" OFF)
option(URN_SANITIZE "Build with AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer" OFF)

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic
    $<$<BOOL:${URN_WERROR}>:-Werror>
)
# WebAssembly has no stack to smash nor ELF sections to protect: the web
# build takes the warnings only. It is optimised across the sources at link
# time, which keeps the single file (sent whole) small; the sources that a
# key or a press does not run are made for size (exercise/CMakeLists.txt).
if(EMSCRIPTEN)
    target_compile_options(project_options INTERFACE -flto)
    target_link_options(project_options INTERFACE -flto)
    return()
endif()
target_compile_options(project_options INTERFACE
    -fstack-protector-strong
    -fstack-clash-protection
)
target_link_options(project_options INTERFACE -Wl,-z,relro -Wl,-z,now)

if(URN_SANITIZE)
    # Every report is fatal, so that no test can pass over one. The sanitizer
    # build goes without fortification: the checked libc variants would
    # bypass the address checks of the calls they replace.
    set(urn_sanitizers -fsanitize=address,undefined)
    target_compile_options(project_options INTERFACE
        ${urn_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE ${urn_sanitizers})
else()
    # Fortification needs the optimiser; a Debug build goes without it.
    target_compile_options(project_options INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
endif()
