# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Cross builds with Debian's cross compilers (g++-TRIPLET), whose headers
# and libraries for the target are in /usr/TRIPLET. The files
# fremd-ARCH.cmake set the triplet and the processor, then include this
# one; .ci/fremd runs what they build under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${WABE_FREMD_TRIPEL}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${WABE_FREMD_TRIPEL})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
