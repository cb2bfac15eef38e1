#pragma once

// Every allocation of the test program goes through operator new below,
// which refuses one as an exhausted heap would (std::bad_alloc) when the test
// asks: the n-th allocation from now on, or any larger than a size. Include
// this header in exactly one file of a test program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace refused_allocations {

// Never refuses while negative.
inline int64_t AllocationsBeforeRefusal = -1;
inline int64_t LargestGranted = -1;

inline void* Allocate(size_t bytes) {
  if (AllocationsBeforeRefusal == 0) throw std::bad_alloc();
  if (AllocationsBeforeRefusal > 0) --AllocationsBeforeRefusal;
  if (LargestGranted >= 0 && bytes > size_t(LargestGranted)) throw std::bad_alloc();
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

inline void* AllocateOrNull(size_t bytes) noexcept {
  try {
    return Allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Allocations larger than bytes are refused while it lives.
class TLargestGranted {
 public:
  explicit TLargestGranted(int64_t bytes) { LargestGranted = bytes; }
  ~TLargestGranted() { LargestGranted = -1; }
  TLargestGranted(const TLargestGranted&) = delete;
  TLargestGranted& operator=(const TLargestGranted&) = delete;
};

}  // namespace refused_allocations

void* operator new(size_t bytes) { return refused_allocations::Allocate(bytes); }
void* operator new[](size_t bytes) { return refused_allocations::Allocate(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return refused_allocations::AllocateOrNull(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
  return refused_allocations::AllocateOrNull(bytes);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
