# cmake "-DMODULES=a.mjs|b.mjs" [-DEARLIER=start.mjs] -DOUTPUT=out.js -P JoinModules.cmake
# Joins ES modules into one classic script, in the order given: a page that
# opens from file:// may not load a module (the browser fetches modules
# under CORS rules, which a file has no origin for), while node imports the
# same files as modules for their tests, and ESLint checks them as such.
# All share the script's one scope. So a module keeps to what that allows:
#   - its imports each at a line's start, import {a, b} from "./x.mjs";
#     of a module joined before it here or in a script the page runs earlier
#     (EARLIER), each name one that module exports. They are dropped: the
#     names are the script's own. No renaming (as), default or namespace
#     imports, nor dynamic ones at a line's start.
#   - its exports "export " before a declaration at a line's start, one name
#     a declaration (export const a = 1;), which loses the word. No export
#     lists or defaults.
#   - its top-level declarations at a line's start, one name each, nested
#     code indented (ESLint holds them to one name a declaration): no
#     two modules of one page may declare the same name, which in one scope
#     would clash or, for functions, silently take each other's place.
# The script is strict, as modules are. A line that is only a // comment
# is left out, so none may be within a string.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" MODULES "${MODULES}")
string(REPLACE "|" ";" EARLIER "${EARLIER}")
set(name_pattern "[A-Za-z_$][A-Za-z0-9_$]*")
set(declaration_pattern "(async function\\*?|function\\*?|const|let|var|class) +(${name_pattern})")

# The names that text declares at its top level (col. 0), exported or not.
function(top_level_names text out)
    string(REGEX MATCHALL "\n(export )?${declaration_pattern}" found "\n${text}")
    set(names "")
    foreach(declaration ${found})
        string(REGEX REPLACE "^\n(export )?${declaration_pattern}$" "\\3" declared "${declaration}")
        list(APPEND names ${declared})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

function(exported_names text out)
    string(REGEX MATCHALL "\nexport ${declaration_pattern}" found "\n${text}")
    set(names "")
    foreach(declaration ${found})
        string(REGEX REPLACE "^\nexport ${declaration_pattern}$" "\\2" declared "${declaration}")
        list(APPEND names ${declared})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# Every module of the page, earlier scripts' first: what each exports, and
# which module first declared each top-level name.
set(joined "")
foreach(module ${EARLIER} ${MODULES})
    get_filename_component(file ${module} NAME)
    file(READ ${module} text)
    exported_names("${text}" exports)
    set(exports_of_${file} ${exports})
    top_level_names("${text}" names)
    foreach(declared ${names})
        if(DEFINED declared_${declared})
            message(FATAL_ERROR "${module}: ${declared} is declared in ${declared_${declared}} too: "
                                "the page's modules share one scope")
        endif()
        set(declared_${declared} ${file})
    endforeach()
    if(module IN_LIST EARLIER)
        set(ready_${file} TRUE)
        continue()
    endif()

    string(REGEX MATCHALL "\nimport ({[^}]*} from \"[^\"\n]*\"|[^\n]*)" imports "\n${text}")
    foreach(line ${imports})
        string(REPLACE "\n" " " line "${line}")
        string(STRIP "${line}" line)
        if(line MATCHES " as ")
            message(FATAL_ERROR "${module}: an import renamed, which the page's one scope cannot keep: ${line}")
        endif()
        if(NOT line MATCHES "^import {([A-Za-z0-9_$, ]+)} from \"\\./([^\"/]+)\"$")
            message(FATAL_ERROR "${module}: an import that joining cannot keep: ${line}")
        endif()
        set(from ${CMAKE_MATCH_2})
        string(REPLACE "," ";" wanted "${CMAKE_MATCH_1}")
        if(NOT ready_${from})
            message(FATAL_ERROR "${module} imports ${from}, which the page does not run before it")
        endif()
        foreach(imported ${wanted})
            string(STRIP "${imported}" imported)
            if(NOT imported IN_LIST exports_of_${from})
                message(FATAL_ERROR "${module} imports ${imported}, which ${from} does not export")
            endif()
        endforeach()
    endforeach()
    # The lines end in ";", which the list above split off: taken away here
    # with their line.
    string(REGEX REPLACE "\nimport {[^}]*} from \"[^\"\n]*\";?" "" text "\n${text}")
    string(REGEX REPLACE "\nexport (async |function|const|let|var|class)" "\n\\1" text "${text}")
    if(text MATCHES "\nexport[ {*]")
        message(FATAL_ERROR "${module}: an export that joining cannot keep")
    endif()
    # Lines that are only a comment are for the modules' readers: the page
    # goes without them.
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "${text}")
    string(APPEND joined "${text}")
    set(ready_${file} TRUE)
endforeach()
file(WRITE ${OUTPUT} "\"use strict\";${joined}\n")
