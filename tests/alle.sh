#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Builds and runs every test: the debug suite (unit tests on both boards,
# transcripts, hostile input, terminal, manual pages), then the optimised
# build with the tools and the search's signature on the worst-case set.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug && cmake --build --preset debug -j2 && ctest --preset debug
cmake --preset bench && cmake --build --preset bench -j2 && ctest --preset bench
