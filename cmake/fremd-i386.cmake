# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# i386 with Debian's g++-i686-linux-gnu; qemu-i386 runs it (see fremd.cmake).
set(WABE_FREMD_TRIPEL i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/fremd.cmake)
