#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing. Sourced by run.sh and test.sh.
set -euo pipefail

QELB_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
QELB_JOBS="${QELB_JOBS:-8}"

fail() { echo "error: $*" >&2; exit 1; }

# locales: the sources from which the build generates the AAX tests' decimal-comma locale.
qelb_apt_packages=(
    juce-modules-source juce-tools cmake ninja-build pkg-config g++ ccache
    libgtest-dev libbenchmark-dev
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev
    libgl-dev zlib1g-dev libpng-dev libjpeg-dev libcurl4-gnutls-dev libgtk-3-dev libwebkit2gtk-4.0-dev
    xvfb xauth fonts-dejavu-core fonts-roboto-unhinted locales
)

qelb_install_packages() {
    local missing=()
    # npm fetches a typeface at set-up; the machine's own Node.js is kept when it has one.
    command -v npm >/dev/null 2>&1 || missing+=(npm)
    for package in "${qelb_apt_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "== installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq || fail "apt-get update failed"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" \
            || fail "apt-get install failed for: ${missing[*]}"
    fi
    qelb_install_typefaces
}

# The glyph typeface comes from the npm registry into the git-ignored .cache folder, where
# resources/CMakeLists.txt looks for it.
qelb_font_awesome_package="@fortawesome/fontawesome-free@5.15.4"
qelb_install_typefaces() {
    local prefix="$QELB_ROOT/.cache/npm"
    if [ ! -f "$prefix/node_modules/@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf" ]; then
        echo "== installing $qelb_font_awesome_package"
        mkdir -p "$prefix"
        npm install --prefix "$prefix" --no-audit --no-fund --ignore-scripts --no-save "$qelb_font_awesome_package" \
            || fail "npm install failed for $qelb_font_awesome_package"
    fi
}

# Configures and builds one build folder: qelb_build FOLDER BUILD_TYPE [CMAKE ARGS...]
qelb_build() {
    local folder="$1" type="$2"
    shift 2
    echo "== configuring $folder ($type)"
    cmake -S "$QELB_ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >"$folder.configure.log" 2>&1 \
        || { cat "$folder.configure.log"; fail "cmake configure failed for $folder"; }
    echo "== building $folder"
    cmake --build "$folder" -j "$QELB_JOBS" || fail "build failed in $folder"
}
