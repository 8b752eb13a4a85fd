# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DSITE=folder -DTEMPLATE=sw.js.in -DRELEASE=x.y.z -P serviceworker.cmake
# Writes SITE/sw.js: the service worker with the release, a digest of the
# contents of the site's files and their list (the page itself as "./"),
# each URL relative to the site. Run once everything else of the site is in
# place; rewrites sw.js only when it changes, so that the browser sees a new
# worker only for a new site, and for every new site.
foreach(variable SITE TEMPLATE RELEASE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "serviceworker.cmake needs -D${variable}=...")
    endif()
endforeach()

file(GLOB_RECURSE urn_site_files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(SORT urn_site_files)
set(urn_entries "    './',")
file(SHA256 ${SITE}/index.html urn_page_hash)
set(urn_hashes "index.html ${urn_page_hash}\n")
foreach(file IN LISTS urn_site_files)
    # The compressed copies are the same files in another coding, the
    # worker and the page are listed apart, and the SCORM packages are
    # downloads for the teacher, not parts of the page.
    if(file MATCHES "\\.(br|gz|zip)$" OR file STREQUAL "sw.js" OR file STREQUAL "index.html")
        continue()
    endif()
    string(APPEND urn_entries "\n    './${file}',")
    file(SHA256 ${SITE}/${file} urn_file_hash)
    string(APPEND urn_hashes "${file} ${urn_file_hash}\n")
endforeach()
# Sixteen hexadecimal digits tell builds apart as well as the whole digest.
string(SHA256 urn_digest "${urn_hashes}")
string(SUBSTRING ${urn_digest} 0 16 URN_SITE_DIGEST)

set(URN_RELEASE_VERSION ${RELEASE})
set(URN_SITE_FILES ${urn_entries})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
