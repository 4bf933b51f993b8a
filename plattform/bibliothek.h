// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The calls of the standard library that an older one lacks (Emscripten's
// libc++ among them), in this program's namespace: the library's own where
// it has them, the same behaviour from the compiler where it does not.
#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace wabe {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class Nach, class Von>
requires(sizeof(Nach) == sizeof(Von) && std::is_trivially_copyable_v<Nach> && std::is_trivially_copyable_v<Von>)
    [[nodiscard]] constexpr Nach bit_cast(const Von& von) noexcept
{
    return __builtin_bit_cast(Nach, von);
}
#endif

#if defined(__cpp_lib_smart_ptr_for_overwrite)
using std::make_unique_for_overwrite;
#else
template <class T>
requires std::is_unbounded_array_v<T>
[[nodiscard]] std::unique_ptr<T> make_unique_for_overwrite(std::size_t n)
{
    return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
}
#endif

}  // namespace wabe
