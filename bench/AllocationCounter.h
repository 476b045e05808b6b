// Counts every heap allocation of the benchmark program that includes it, so a benchmark can
// report allocations per operation. Include it in exactly one source file per program.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace juv::bench {
inline std::size_t g_allocations = 0;
}  // namespace juv::bench

void* operator new(std::size_t size) {
  ++juv::bench::g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
