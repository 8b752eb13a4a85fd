# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The release is the newest entry of debian/changelog: URN_RELEASE_VERSION
# for the project, the program's --version and the manual pages, and
# URN_RELEASE_DATE (YYYY-MM-DD) for the manual pages; a test holds the
# metadata's releases to the same entry.

set(urn_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${urn_changelog})
file(STRINGS ${urn_changelog} urn_changelog_lines)

list(GET urn_changelog_lines 0 urn_heading)
if(NOT urn_heading MATCHES "^zadacha2 \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
    message(FATAL_ERROR "debian/changelog does not start with a release: ${urn_heading}")
endif()
set(URN_RELEASE_VERSION ${CMAKE_MATCH_1})

# The entry's trailer: " -- Name <address>  Tue, 22 Dec 2026 06:00:00 +0000".
foreach(line IN LISTS urn_changelog_lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(urn_day ${CMAKE_MATCH_1})
        set(urn_month ${CMAKE_MATCH_2})
        set(urn_year ${CMAKE_MATCH_3})
        break()
    endif()
endforeach()
if(NOT DEFINED urn_year)
    message(FATAL_ERROR "debian/changelog's newest entry has no trailer line with its date")
endif()
set(urn_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND urn_months ${urn_month} urn_month_index)
if(urn_month_index LESS 0)
    message(FATAL_ERROR "debian/changelog's newest entry has no month called ${urn_month}")
endif()
math(EXPR urn_month_number "${urn_month_index} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${urn_day}" urn_day_digits)
if(urn_day_digits EQUAL 1)
    set(urn_day 0${urn_day})
endif()
if(urn_month_number LESS 10)
    set(urn_month_number 0${urn_month_number})
endif()
set(URN_RELEASE_DATE ${urn_year}-${urn_month_number}-${urn_day})
