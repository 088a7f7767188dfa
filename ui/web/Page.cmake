# brindlemax_web_page(TARGET target TITLE title [TEMPLATE page.html.in]
#                     [FILESYSTEM] [INLINE] [WORKER]): the page that runs the program
# target (an emscripten .js with its WebAssembly inside), written beside it
# as target.html from the template (ui/web/page.html.in unless given), in
# which @PAGE_TITLE@ is the title and @PAGE_SCRIPT@ the script's name. It
# opens from file:// and from any static host. FILESYSTEM gives the program
# emscripten's in-memory file system, which the page writes into through
# Module.FS. INLINE puts the script into the page, which is then the one
# file to carry: the script's <script src="..."></script> becomes the
# script itself. WORKER lets the script run in a Web Worker too, which the
# page starts from it.
function(brindlemax_web_page)
    cmake_parse_arguments(ARG "FILESYSTEM;INLINE;WORKER" "TARGET;TITLE;TEMPLATE" "" ${ARGN})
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
        add_custom_command(TARGET ${ARG_TARGET} POST_BUILD
                           COMMAND ${CMAKE_COMMAND} -DSCRIPT=$<TARGET_FILE:${ARG_TARGET}> -DPAGE=${page}
                                   -DOUTPUT=${html} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ScriptInPage.cmake
                           VERBATIM)
    endif()
endfunction()
