#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A week-long recording fills buffers of tens of megabytes, and the first
// touch of fresh memory costs more than the work done in it. Asking for
// transparent huge pages before the first touch makes that touch one fault
// per 2 MB instead of one per 4 KB.
void AdviseHugePages(void* data, size_t bytes);

// New storage for n elements of v, advised into huge pages before anything
// touches it; empty when v's own storage is already large enough. Taking it
// before anything is replaced lets an allocation fail with v still whole.
template <typename T>
std::vector<T> LargeStorageFor(const std::vector<T>& v, size_t n) {
  std::vector<T> storage;
  if (n > v.capacity()) {
    storage.reserve(n);
    AdviseHugePages(storage.data(), n * sizeof(T));
  }
  return storage;
}

// Sizes v to n elements in the storage LargeStorageFor(v, n) gave, allocating
// nothing; v's old contents are released, not copied.
template <typename T>
void ResizeInStorage(std::vector<T>& v, std::vector<T> storage, size_t n) {
  if (n > v.capacity()) v.swap(storage);
  v.resize(n);
}

// Sizes a vector for a caller that writes every element before reading any.
// Storage that is already large enough is kept, so a repeated load allocates
// nothing; otherwise the old storage goes before the new is taken.
template <typename T>
void ResizeLarge(std::vector<T>& v, size_t n) {
  if (n > v.capacity()) std::vector<T>().swap(v);
  ResizeInStorage(v, LargeStorageFor(v, n), n);
}
