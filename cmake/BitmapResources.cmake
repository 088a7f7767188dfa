# brindlemax.exe's bitmap resources, written from resources/BitmapNames.inc,
# the list the program's name lookup compiles: each picture once, named by its
# file name without ".bmp", in capitals ("cell_dot.bmp" -> CELL_DOT). The
# program maps the names it asks for (BITMAP0 onwards) onto them through that
# lookup, so a picture that many names show is in the .exe and loaded once.
#
# Included: brindlemax_bitmap_pictures(<inc> <var>) sets <var> to the picture
# files the list names, each once; brindlemax_bitmap_resources(<inc> <rc>)
# writes <rc> at build time.
# Run as a script (cmake -DLIST=<inc> -DOUTPUT=<rc> -P BitmapResources.cmake):
# writes one resource line per picture to <rc>.

function(brindlemax_read_bitmap_list list editor_var cell_count_var segment_var)
    file(STRINGS ${list} lines REGEX "^[A-Z_]+\\(")
    set(editor)
    set(segments)
    set(cell_count)
    foreach(line IN LISTS lines)
        if(line MATCHES "^EDITOR_PICTURE\\(\"([^\"]+)\"\\)$")
            list(APPEND editor ${CMAKE_MATCH_1})
        elseif(line MATCHES "^CELL_SEGMENT_PICTURE\\(\"([^\"]+)\"\\)$")
            list(APPEND segments ${CMAKE_MATCH_1})
        elseif(line MATCHES "^CELL_COUNT\\(([0-9]+)\\)$")
            set(cell_count ${CMAKE_MATCH_1})
        else()
            message(FATAL_ERROR "${list}: cannot read \"${line}\"")
        endif()
    endforeach()
    if(NOT editor OR NOT segments OR NOT cell_count)
        message(FATAL_ERROR "${list}: needs editor pictures, a cell count and cell segment pictures")
    endif()
    set(${editor_var} ${editor} PARENT_SCOPE)
    set(${cell_count_var} ${cell_count} PARENT_SCOPE)
    set(${segment_var} ${segments} PARENT_SCOPE)
endfunction()

function(brindlemax_bitmap_pictures list var)
    brindlemax_read_bitmap_list(${list} editor cell_count segments)
    set(pictures ${editor} ${segments})
    list(REMOVE_DUPLICATES pictures)
    set(${var} ${pictures} PARENT_SCOPE)
endfunction()

set(brindlemax_bitmap_resources_script ${CMAKE_CURRENT_LIST_FILE})
function(brindlemax_bitmap_resources list output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DOUTPUT=${output} -P ${brindlemax_bitmap_resources_script}
        DEPENDS ${list} ${brindlemax_bitmap_resources_script}
        VERBATIM)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    brindlemax_bitmap_pictures(${LIST} pictures)
    set(text "// Written by the build from resources/BitmapNames.inc.\n")
    foreach(picture IN LISTS pictures)
        string(REGEX REPLACE "\\.bmp$" "" name ${picture})
        string(TOUPPER ${name} name)
        string(APPEND text "${name} BITMAP \"resources/bitmaps/${picture}\"\n")
    endforeach()
    file(WRITE ${OUTPUT} "${text}")
endif()
