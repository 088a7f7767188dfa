# brindlemax_folder_library(NAME target FOLDER cli/table USES target... SOURCES ...)
# One folder, one static library, which includes from the project root and
# links the libraries of the folders below it that it USES. The build refuses
# an include of a header from any other folder of the project (one that is
# not below it), naming the file: cmake/CheckIncludes.cmake.
function(brindlemax_folder_library)
    cmake_parse_arguments(ARG "" "NAME;FOLDER" "USES;SOURCES" ${ARGN})
    set(allowed "")
    foreach(used IN LISTS ARG_USES)
        get_target_property(used_folder ${used} BRINDLEMAX_FOLDER)
        if(NOT used_folder)
            message(FATAL_ERROR "${ARG_NAME}: ${used} is not a folder's library")
        endif()
        list(APPEND allowed ${used_folder})
        # What a used folder may include, its user may too: its headers
        # include them.
        get_target_property(below ${used} BRINDLEMAX_ALLOWED)
        if(below)
            list(APPEND allowed ${below})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    list(JOIN allowed "|" allowed_arg)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.includes)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.h)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${ARG_FOLDER} "-DALLOWED=${allowed_arg}"
                -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${ARG_SOURCES} ${headers} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking that ${ARG_FOLDER} includes only the folders below it"
        VERBATIM
    )
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES} ${stamp})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_USES})
    set_target_properties(${ARG_NAME} PROPERTIES BRINDLEMAX_FOLDER ${ARG_FOLDER} BRINDLEMAX_ALLOWED "${allowed}")
endfunction()
