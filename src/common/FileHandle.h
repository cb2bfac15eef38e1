#pragma once

#include <cstdio>
#include <memory>

// A C stream closed when it goes out of scope, so every path out of a reader
// or writer closes its file.
struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFileHandle = std::unique_ptr<std::FILE, TFileCloser>;
