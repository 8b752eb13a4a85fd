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
# build takes the warnings only. It is made for size, as the single file is
# sent whole: -Oz, with the inliner that emcc's -Oz alone turns off, and
# optimised across the sources at link time; the few sources a press runs
# in a loop are made for speed (exercise/CMakeLists.txt).
if(EMSCRIPTEN)
    target_compile_options(project_options INTERFACE -Oz -sINLINING_LIMIT=0 -flto)
    target_link_options(project_options INTERFACE -Oz -flto)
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
