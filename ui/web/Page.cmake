# brindlemax_web_page(TARGET target TITLE title): the page that runs the
# program target (an emscripten .js with its WebAssembly inside), written
# beside it as target.html. It opens from file:// and from any static host.
function(brindlemax_web_page)
    cmake_parse_arguments(ARG "" "TARGET;TITLE" "" ${ARGN})
    set(PAGE_TITLE ${ARG_TITLE})
    set(PAGE_SCRIPT ${ARG_TARGET}.js)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}-page.html)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page.html.in ${page} @ONLY)
    file(GENERATE OUTPUT $<TARGET_FILE_DIR:${ARG_TARGET}>/${ARG_TARGET}.html INPUT ${page})
    # Only a browser runs it, and it reads no files. emmalloc is the smaller
    # allocator: less WebAssembly to load and compile before the first paint.
    # Optimised for size across the whole program, the libraries' bitcode
    # with it; these come after the build's cheap link options and win.
    target_link_options(${ARG_TARGET} PRIVATE -lembind -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc
                        -Os -flto -Wl,--lto-O2)
    add_custom_command(TARGET ${ARG_TARGET} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -DSCRIPT=$<TARGET_FILE:${ARG_TARGET}>
                               -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WasmInComment.cmake
                       VERBATIM)
endfunction()
