# brindlemax_web_page(TARGET target TITLE title [TEMPLATE page.html.in]
#                     [FILESYSTEM] [INLINE] [WORKER] [SCRIPTS script.js...]): the
# page that runs the program target (an emscripten .js with its WebAssembly
# inside), written beside it as target.html from the template
# (ui/web/page.html.in unless given), in which @PAGE_TITLE@ is the title and
# @PAGE_SCRIPT@ the script's name. It opens from file:// and from any static
# host. FILESYSTEM gives the program emscripten's in-memory file system,
# which the page writes into through Module.FS. INLINE puts the scripts into
# the page, which is then the one file to carry: the program's
# <script src="..."></script> and that of each of SCRIPTS (by its file name;
# only with INLINE) become the script itself. The page is made again when
# the program, the template or one of SCRIPTS changes, without linking the
# program again. WORKER lets the script run in a Web Worker too, which the
# page starts from it.
function(brindlemax_web_page)
    cmake_parse_arguments(ARG "FILESYSTEM;INLINE;WORKER" "TARGET;TITLE;TEMPLATE" "SCRIPTS" ${ARGN})
    if(ARG_SCRIPTS AND NOT ARG_INLINE)
        message(FATAL_ERROR "brindlemax_web_page: SCRIPTS go into the page only with INLINE")
    endif()
    if(NOT ARG_TEMPLATE)
        set(ARG_TEMPLATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page.html.in)
    endif()
    set(PAGE_TITLE ${ARG_TITLE})
    set(PAGE_SCRIPT ${ARG_TARGET}.js)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}-page.html)
    configure_file(${ARG_TEMPLATE} ${page} @ONLY)
    set(html $<TARGET_FILE_DIR:${ARG_TARGET}>/${ARG_TARGET}.html)
    if(NOT ARG_INLINE)
        file(GENERATE OUTPUT ${html} INPUT ${page})
    endif()
    if(ARG_FILESYSTEM)
        set(file_system -sFILESYSTEM=1 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS)
    else()
        set(file_system -sFILESYSTEM=0)
    endif()
    if(ARG_WORKER)
        set(environment -sENVIRONMENT=web,worker)
    else()
        set(environment -sENVIRONMENT=web)
    endif()
    # Only a browser runs it. emmalloc is the smaller allocator: less
    # WebAssembly to load and compile before the first paint. Optimised for
    # size across the whole program, the libraries' bitcode with it; these
    # come after the build's cheap link options and win.
    target_link_options(${ARG_TARGET} PRIVATE -lembind ${environment} ${file_system} -sMALLOC=emmalloc
                        -Os -flto -Wl,--lto-O2)
    add_custom_command(TARGET ${ARG_TARGET} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -DSCRIPT=$<TARGET_FILE:${ARG_TARGET}>
                               -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WasmInComment.cmake
                       VERBATIM)
    if(ARG_INLINE)
        # A custom command's output names no target's folder: the folder
        # the target's property gives, else the build's for this folder.
        get_target_property(folder ${ARG_TARGET} RUNTIME_OUTPUT_DIRECTORY)
        if(NOT folder)
            set(folder ${CMAKE_CURRENT_BINARY_DIR})
        endif()
        set(html ${folder}/${ARG_TARGET}.html)
        set(scripts ${ARG_SCRIPTS} $<TARGET_FILE:${ARG_TARGET}>)
        list(JOIN scripts "|" scripts)
        add_custom_command(OUTPUT ${html}
                           COMMAND ${CMAKE_COMMAND} -DSCRIPTS=${scripts} -DPAGE=${page} -DOUTPUT=${html}
                                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ScriptInPage.cmake
                           DEPENDS ${ARG_TARGET} ${page} ${ARG_SCRIPTS}
                                   ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ScriptInPage.cmake
                           COMMENT "Putting the scripts into ${ARG_TARGET}.html"
                           VERBATIM)
        add_custom_target(${ARG_TARGET}-page ALL DEPENDS ${html})
    endif()
endfunction()

# brindlemax_page_script(OUTPUT script.js MODULES module.mjs... [EARLIER module.mjs...])
# A page's script, joined at build time from ES modules in the order given
# (JoinModules.cmake says how, and why not as modules). EARLIER: the modules
# of the page's scripts that run before this one, which these may import
# from. For brindlemax_web_page's SCRIPTS, in the same folder.
function(brindlemax_page_script)
    cmake_parse_arguments(ARG "" "OUTPUT" "MODULES;EARLIER" ${ARGN})
    list(JOIN ARG_MODULES "|" modules)
    list(JOIN ARG_EARLIER "|" earlier)
    get_filename_component(name ${ARG_OUTPUT} NAME)
    add_custom_command(OUTPUT ${ARG_OUTPUT}
                       COMMAND ${CMAKE_COMMAND} -DMODULES=${modules} -DEARLIER=${earlier} -DOUTPUT=${ARG_OUTPUT}
                               -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/JoinModules.cmake
                       DEPENDS ${ARG_MODULES} ${ARG_EARLIER} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/JoinModules.cmake
                       COMMENT "Joining the modules of ${name}"
                       VERBATIM)
endfunction()
