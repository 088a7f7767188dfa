#!/usr/bin/env bash
# The Windows programs are self-contained: every DLL they import is one of
# Windows itself, none of the compiler's run-time (libstdc++, libgcc,
# winpthread).
# Usage: windows_imports.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
system_dlls=(advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msimg32.dll msvcrt.dll
            ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll)
status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
    [ -n "$dlls" ] || { echo "$program: no imports found" >&2; status=1; }
    for dll in $dlls; do
        [[ " ${system_dlls[*]} " == *" $dll "* ]] \
            || { echo "$(basename "$program") imports $dll, which is not part of Windows" >&2; status=1; }
    done
    echo "$(basename "$program"): $(stat -c %s "$program") bytes, imports" $dlls
done
exit $status
