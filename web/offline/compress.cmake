# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DSITE=folder -DBROTLI=path -DGZIP=path -P compress.cmake
# Puts a Brotli (.br) and a gzip (.gz) copy beside each file of the site that
# compresses (text and WebAssembly; fonts and pictures are compressed in
# their own format), for hosts that serve such copies to the browsers that
# take them. Copies are remade only when their file is newer, and copies
# whose file is gone are removed. Both tools write no time or name into the
# copy, so the same site gives the same bytes.
foreach(variable SITE BROTLI GZIP)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "compress.cmake needs -D${variable}=...")
    endif()
endforeach()

file(GLOB_RECURSE urn_copies LIST_DIRECTORIES false ${SITE}/*.br ${SITE}/*.gz)
foreach(copy IN LISTS urn_copies)
    string(REGEX REPLACE "\\.(br|gz)$" "" original ${copy})
    if(NOT EXISTS ${original})
        file(REMOVE ${copy})
    endif()
endforeach()

file(GLOB_RECURSE urn_files LIST_DIRECTORIES false
    ${SITE}/*.html ${SITE}/*.css ${SITE}/*.js ${SITE}/*.mjs ${SITE}/*.json ${SITE}/*.webmanifest
    ${SITE}/*.wasm ${SITE}/*.svg ${SITE}/*.txt)
foreach(file IN LISTS urn_files)
    if(NOT EXISTS ${file}.br OR ${file} IS_NEWER_THAN ${file}.br)
        execute_process(COMMAND ${BROTLI} --best --force --keep --output=${file}.br ${file}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(NOT EXISTS ${file}.gz OR ${file} IS_NEWER_THAN ${file}.gz)
        execute_process(COMMAND ${GZIP} --best --no-name --force --keep ${file}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
