# Compiler settings every target of the project links: warnings and the
# usual Debian hardening (PIE, full RELRO, stack protector, fortified libc).

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(URN_WERROR "Treat compiler warnings as errors" OFF)

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic
    $<$<BOOL:${URN_WERROR}>:-Werror>
    -fstack-protector-strong
    # Fortification needs the optimiser; a Debug build goes without it.
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>
)
target_link_options(project_options INTERFACE -Wl,-z,relro -Wl,-z,now)
