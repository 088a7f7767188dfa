# brindlemax_web_page(TARGET target TITLE title): the page that runs the
# program target (an emscripten .js with its WebAssembly inside), written
# beside it as target.html. It opens from file:// and from any static host.
function(brindlemax_web_page)
    cmake_parse_arguments(ARG "" "TARGET;TITLE" "" ${ARGN})
    set(PAGE_TITLE ${ARG_TITLE})
    set(PAGE_SCRIPT ${ARG_TARGET}.js)
    get_target_property(directory ${ARG_TARGET} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT directory)
        set(directory ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page.html.in ${directory}/${ARG_TARGET}.html @ONLY)
    target_link_options(${ARG_TARGET} PRIVATE -lembind)
endfunction()
