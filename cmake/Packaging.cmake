# cpack in a build folder makes the package of that build: a .deb from the
# Linux build (build/), a .zip from the Windows build (build-windows/). Both
# hold what `cmake --install` puts in place, so a program joins its package
# by its own install() rule.
set(BRINDLEMAX_PACKAGE_CONTACT "Brindlemax maintainers <maintainers@users.noreply.c-seed-fe8e5b41.example>"
    CACHE STRING "The maintainer named in the packages")

set(CPACK_PACKAGE_NAME brindlemax)
set(CPACK_PACKAGE_VENDOR "the Brindlemax developers")
set(CPACK_PACKAGE_CONTACT ${BRINDLEMAX_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "codes of 7-segment LED indicators from text")
set(CPACK_PACKAGE_DESCRIPTION "Brindlemax turns typed text into the byte codes that light the matching
segments of 7-segment LED indicators, for common-cathode or common-anode
indicators, previews the first sixteen codes on sixteen small digits, and
composes one code on a large digit segment by segment. brindlemax-codes does
the same conversion on the command line for firmware builds, for more
segment counts and in many output formats, which its --help and manual page
list.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME brindlemax-${PROJECT_VERSION}-win64)
    # CR LF lines, for every editor on Windows.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY
                   NEWLINE_STYLE CRLF)
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # Depends: from the shared libraries the programs link (dpkg-shlibdeps).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

    # Every Debian package carries its copyright and changelog.
    set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/brindlemax)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
    execute_process(COMMAND gzip -9 -n -f ${PROJECT_BINARY_DIR}/packaging/changelog COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
            DESTINATION ${doc_folder})

    # The window's manual page, written by hand; brindlemax-codes' comes with
    # its program (cli/).
    configure_file(${PROJECT_SOURCE_DIR}/packaging/brindlemax.1 ${PROJECT_BINARY_DIR}/packaging/brindlemax.1 COPYONLY)
    execute_process(COMMAND gzip -9 -n -f ${PROJECT_BINARY_DIR}/packaging/brindlemax.1 COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/brindlemax.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The two pages for the browser, made by the web build (the `web` preset):
# the window (brindlemax.html and its script) and the generator
# (brindlemax-codes.html). Another build cannot make them, so the packages
# carry them from the web build named here, which must be built before
# cmake --install or cpack runs; empty, the packages carry no pages.
set(BRINDLEMAX_WEB_PAGES "" CACHE PATH "A built web build (build-web) whose pages the packages carry; empty for none")
if(BRINDLEMAX_WEB_PAGES AND NOT EMSCRIPTEN)
    if(WIN32)
        set(pages_folder .)
    else()
        set(pages_folder ${CMAKE_INSTALL_DATADIR}/brindlemax)
    endif()
    install(FILES ${BRINDLEMAX_WEB_PAGES}/brindlemax.html ${BRINDLEMAX_WEB_PAGES}/brindlemax.js
                  ${BRINDLEMAX_WEB_PAGES}/brindlemax-codes.html
            DESTINATION ${pages_folder})
endif()

include(CPack)
