# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# s390x with Debian's g++-s390x-linux-gnu; qemu-s390x runs it (see fremd.cmake).
set(WABE_FREMD_TRIPEL s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/fremd.cmake)
