// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storage whose elements start as zero without being written: a large block comes from the
// system as pages of zeros (calloc), and the kernel gives a page memory only when it is first
// written to. A working surface that only ever holds a small patch then costs the rows used,
// not its whole size.

#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace pv {

template <class T>
struct ZeroPagesAllocator {
  static_assert(std::is_trivial_v<T>, "zero bytes must be a valid value");
  using value_type = T;

  ZeroPagesAllocator() = default;
  template <class U>
  ZeroPagesAllocator(const ZeroPagesAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    void* block = std::calloc(n, sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) noexcept { std::free(block); }

  // An element made without a value keeps the zero it was allocated with. Only true of
  // storage fresh from allocate(): grow a vector of these only from empty.
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const ZeroPagesAllocator&, const ZeroPagesAllocator&) = default;
};

// A vector of zeros of `size` elements whose pages are not touched.
template <class T>
void ZeroFill(std::vector<T, ZeroPagesAllocator<T>>& storage, std::size_t size) {
  std::vector<T, ZeroPagesAllocator<T>>().swap(storage);  // the old block freed, not kept as capacity
  storage.resize(size);
}

}  // namespace pv
