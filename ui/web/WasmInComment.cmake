# cmake -DSCRIPT=page.js -P WasmInComment.cmake
# Moves the WebAssembly that emscripten writes into the script as a base64
# string literal (wasmBinaryFile = "data:...;base64,...") into a comment in
# the body of a function of its own, brindlemaxWasm, never called: the page
# reads it back through brindlemaxWasm.toString(). The browser scans a
# comment without keeping it, where a literal of a few hundred kilobytes is
# copied into a buffer and then into the script's heap before main() can
# start. Base64 has no "*", so nothing in it can end the comment early.
# wasmBinaryFile stays a data: URL, an empty one, so the script still takes
# its WebAssembly as compiled in. Run on a script that was moved already, it
# leaves it as it is.
set(prefix "wasmBinaryFile=\"data:application/octet-stream;base64,")
file(READ ${SCRIPT} text)
string(FIND "${text}" "${prefix}" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: no WebAssembly as a base64 literal (${prefix}...\") to move")
endif()
string(LENGTH "${prefix}" prefix_length)
math(EXPR base64_start "${start} + ${prefix_length}")
string(SUBSTRING "${text}" ${base64_start} -1 rest)
string(FIND "${rest}" "\"" base64_length)
if(base64_length EQUAL 0)
    return()
endif()
string(SUBSTRING "${rest}" 0 ${base64_length} base64)
string(SUBSTRING "${rest}" ${base64_length} -1 after)
string(SUBSTRING "${text}" 0 ${base64_start} before)
file(WRITE ${SCRIPT} "function brindlemaxWasm(){/*${base64}*/}\n${before}${after}")
