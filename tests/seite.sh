#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The page's tests in Debian's Chromium (after `./pakete.sh seitentests`):
# installs the npm packages from package-lock.json, builds the WebAssembly
# programs (and klettern, whose sessions the tests type) and the native
# ones they are compared with, puts the page together in build/web/seite
# and runs tests/seite/*.test.mjs.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d node_modules/@xterm/xterm ] && [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
cmake --preset web && cmake --build --preset web -j2
# klettern prints the crowded boards' placement sessions for suche.test.mjs.
cmake --build --preset web -j2 --target klettern_w
cmake --preset release && cmake --build --preset release -j2 --target wabe3w wabe3f
seite/baue.sh >/dev/null
node --test tests/seite/*.test.mjs
