# Run by the build (cmake -P) for one folder's library: fails, naming the
# file and the line, when a file of FOLDER includes a header of the project
# from a folder that is neither FOLDER nor one of ALLOWED (the folders below
# it). Writes STAMP when every include is allowed.
#   -DROOT=<project source dir> -DFOLDER=cli/table -DALLOWED=cli/io|cli/segments|runtime
#   -DSTAMP=<file>
string(REPLACE "|" ";" allowed "${ALLOWED}")
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp)
set(refused "")
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        get_filename_component(from ${header} DIRECTORY)
        # Only the project's own folders are held to the layers.
        string(REGEX MATCH "^[^/]+" top "${from}")
        if(NOT IS_DIRECTORY ${ROOT}/${top} OR top STREQUAL "tests")
            continue()
        endif()
        # A folder uses its own subfolders (formats/ its writers) freely.
        if(from STREQUAL FOLDER OR from MATCHES "^${FOLDER}/")
            continue()
        endif()
        set(ok FALSE)
        foreach(below IN LISTS allowed)
            if(from STREQUAL below OR from MATCHES "^${below}/")
                set(ok TRUE)
            endif()
        endforeach()
        if(NOT ok)
            string(APPEND refused "  ${file} includes \"${header}\"\n")
        endif()
    endforeach()
endforeach()
if(refused)
    list(JOIN allowed ", " names)
    message(FATAL_ERROR "${FOLDER} may use only the folders below it (${names}), but\n${refused}")
endif()
file(WRITE ${STAMP} "")
