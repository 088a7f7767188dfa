# Cross-builds 64-bit Windows programs on Debian with mingw-w64 (the posix
# thread model, so that std::thread and std::mutex exist). Every program is
# linked statically, libgcc, libstdc++ and winpthread included: nothing but
# the DLLs of Windows itself has to travel beside an .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Sections start on page boundaries in the file as in memory: Wine then maps
# an image from its file, page by page as it is used, rather than reading
# it whole into memory of the process's own.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--file-alignment=0x1000,--section-alignment=0x1000")
# Release programs are stripped: a static test program with its symbols is
# about 5 MB.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
