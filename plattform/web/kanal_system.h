// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Reading and writing a descriptor in WebAssembly: Node.js's or the page's,
// in kanal.cpp; nothing here is inline (see kanal.h).
#pragma once
