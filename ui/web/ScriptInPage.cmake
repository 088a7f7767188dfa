# cmake "-DSCRIPTS=page.js|other.js" -DPAGE=page.html -DOUTPUT=out.html -P ScriptInPage.cmake
# Writes the page with the scripts in it: each one's <script src="page.js"></script>
# (or <script id="..." src="page.js"></script>, the attributes before src
# kept) loses its src and holds the script's text. A script holding "</script" would end the element early,
# and is refused.
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
file(READ ${PAGE} page)
foreach(script_file ${SCRIPTS})
    get_filename_component(name ${script_file} NAME)
    file(READ ${script_file} script)
    set(tag " src=\"${name}\"></script>")
    string(FIND "${page}" "${tag}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${PAGE}: no ${tag} to put the script in")
    endif()
    string(TOLOWER "${script}" lower)
    string(FIND "${lower}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${script_file} holds \"</script\" and cannot go inside a page")
    endif()
    string(REPLACE "${tag}" ">\n${script}\n</script>" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
