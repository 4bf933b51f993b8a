#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Installs the Debian packages that a build of wabe3 needs, those that are
# missing only, with apt-get (through sudo when not run as root).
#
#   ./pakete.sh spielen   the release build: cmake (3.25 or newer), g++, make
#   ./pakete.sh testen    and what the tests need: GoogleTest, Google
#                         Benchmark, man-db for the manual page test
#   ./pakete.sh fremd     the release build and the cross compilers for
#                         s390x, arm64 and i386 with qemu-user to run what
#                         they build (.ci/fremd)
#   ./pakete.sh web       the WebAssembly build (cmake --preset web) and its
#                         tests: cmake, make, Debian's Emscripten and
#                         Node.js, and what the tests of the native programs
#                         need, which they are compared with
#   ./pakete.sh seite     the page: Emscripten, Node.js and npm for the
#                         WebAssembly build and `npm ci`, cmake and make;
#                         groff's HTML output for the rules from the manual
#                         pages, DejaVu's chess figures and fontTools to cut
#                         them out of the font;
#                         Chromium and g++ besides for the page's tests,
#                         which compare it with the native programs
#   ./pakete.sh ci        all of the above, and besides: clang-format to
#                         check the layout, clang and its sanitizer runtime
#                         for the fuzzers, dpkg-dev and file to build the
#                         Debian package, lintian to check it, devscripts
#                         for hardening-check
set -eu

spielen="cmake g++ make"
testen="$spielen libgtest-dev libbenchmark-dev man-db"
kreuz="g++-s390x-linux-gnu g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user"
fremd="$spielen $kreuz"
web="$testen emscripten nodejs"
seite="cmake make emscripten nodejs npm groff fonts-dejavu-core python3-fonttools"
seitentests="$seite g++ chromium"
ci="$testen $kreuz $seite chromium clang-format clang libclang-rt-dev dpkg-dev file lintian devscripts"

case "${1:-}" in
    spielen) pakete=$spielen ;;
    testen) pakete=$testen ;;
    fremd) pakete=$fremd ;;
    ci) pakete=$ci ;;
    web) pakete=$web ;;
    seite) pakete=$seite ;;
    seitentests) pakete=$seitentests ;;
    *)
        echo "usage: $0 spielen|testen|fremd|web|seite|seitentests|ci" >&2
        exit 2
        ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "pakete.sh: not a Debian system; make sure these (or your system's own) are installed: $pakete" >&2
    exit 0
fi

fehlend=""
for paket in $pakete; do
    # A Node.js from elsewhere (NodeSource's) brings its own npm and
    # conflicts with Debian's.
    if [ "$paket" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
    case "$(dpkg-query -W -f='${Status}' "$paket" 2>/dev/null)" in
        *" installed") ;;
        *) fehlend="$fehlend $paket" ;;
    esac
done

if [ -n "$fehlend" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        als_root=""
    elif command -v sudo >/dev/null 2>&1; then
        als_root="sudo"
    else
        echo "pakete.sh: missing:$fehlend; install them as root: apt-get install$fehlend" >&2
        exit 1
    fi
    echo "pakete.sh: installing:$fehlend"
    $als_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $fehlend
fi

# The presets (CMakePresets.json, version 6) need CMake 3.25; Debian 12 has
# 3.25.1. A cmake found first on the PATH may be another one.
version=$(cmake --version | sed -n '1s/^cmake version \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
set -- $version
if [ $# -ne 2 ] || [ "$1" -lt 3 ] || { [ "$1" -eq 3 ] && [ "$2" -lt 25 ]; }; then
    echo "pakete.sh: $(command -v cmake) is '$(cmake --version | head -n 1)'; the presets need CMake 3.25 or newer" >&2
    exit 1
fi
