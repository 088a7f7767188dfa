# Runs PROGRAM (through LAUNCHER) once for each way to end in
# std::terminate and checks that it ends abnormally, saying why on the
# standard error.
set(cases
    "exception|terminate called after throwing an exception\n  what\\(\\):  the table is gone"
    "other|terminate called after throwing an exception\n$"
    "none|terminate called without an active exception")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 how)
    list(GET parts 1 expected)
    execute_process(COMMAND ${LAUNCHER} ${PROGRAM} ${how} RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
    string(REPLACE "\r" "" error "${error}")
    if(status EQUAL 0)
        message(SEND_ERROR "${how}: the program ended normally")
    endif()
    if(NOT error MATCHES "${expected}")
        message(SEND_ERROR "${how}: the standard error is \"${error}\"")
    endif()
endforeach()
