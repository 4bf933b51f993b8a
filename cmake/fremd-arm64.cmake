# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# arm64 with Debian's g++-aarch64-linux-gnu; qemu-aarch64 runs it (see fremd.cmake).
set(WABE_FREMD_TRIPEL aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/fremd.cmake)
