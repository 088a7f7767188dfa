#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need (only those
# missing), then configures and builds into build/; with --packages-only it
# stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libfontconfig-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth x11-xkb-utils xdotool wmctrl x11-utils openbox xclip imagemagick
    fonts-liberation fonts-dejavu-core desktop-file-utils
    g++-mingw-w64-x86-64-posix mingw-w64-tools googletest wine wine64
    file lintian help2man time clang-format
    librsvg2-bin linux-libc-dev python3
    gcc-avr avr-libc binutils-avr rustc iverilog ghdl avra gputils as31 z80asm
    emscripten node-acorn chromium chromium-driver python3-selenium
)
# npm for the page tests' axe-core and ESLint: Debian's own, unless a node.js of
# another packaging brings its own (Debian's npm would remove that node.js).
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo_cmd=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The page tests' npm packages, at the versions tests/e2e/web/package-lock.json
# pins: axe-core, the accessibility engine they inject into the page, and
# ESLint with the packages of its configuration, which checks the page's
# script modules. All are installed again when one is missing or at another
# version.
web_dir=tests/e2e/web
stale=$(node -e "
const lock = require('./$web_dir/package-lock.json');
for (const name of Object.keys(lock.packages[''].devDependencies)) {
  const pinned = lock.packages['node_modules/' + name].version;
  let installed = '';
  try { installed = require('./$web_dir/node_modules/' + name + '/package.json').version; } catch (e) {}
  if (installed !== pinned)
    console.log(name + '@' + pinned);
}")
if [ -n "$stale" ]; then
    echo "setup: installing" $stale
    npm ci --prefix "$web_dir" --no-audit --no-fund --loglevel=error >/dev/null
fi

if [ "${1:-}" = --packages-only ]; then
    exit 0
fi
cmake --preset default >/dev/null
cmake --build build
