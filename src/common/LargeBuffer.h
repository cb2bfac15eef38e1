#pragma once

#include <cstddef>
#include <vector>

// A week-long recording fills buffers of tens of megabytes, and the first
// touch of fresh memory costs more than the work done in it. Asking for
// transparent huge pages before the first touch makes that touch one fault
// per 2 MB instead of one per 4 KB.
void AdviseHugePages(void* data, size_t bytes);

// Sizes a vector for a caller that writes every element before reading any.
// New storage is advised into huge pages before anything touches it, and the
// old contents are released rather than copied into it; storage that is
// already large enough is kept, so a repeated load allocates nothing.
template <typename T>
void ResizeLarge(std::vector<T>& v, size_t n) {
  if (n > v.capacity()) {
    std::vector<T>().swap(v);
    v.reserve(n);
    AdviseHugePages(v.data(), n * sizeof(T));
  }
  v.resize(n);
}
