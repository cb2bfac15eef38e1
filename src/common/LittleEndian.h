#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Field readers for file formats parsed from byte buffers. The caller has
// checked that the buffer holds the field.

inline uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

inline uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline int32_t ReadI32(const uint8_t* p) { return int32_t(ReadU32(p)); }

inline float ReadF32(const uint8_t* p) {
  const uint32_t bits = ReadU32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline void WriteI32(uint8_t* p, int32_t value) {
  const uint32_t v = uint32_t(value);
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

// A text field of `width` bytes, cut at its first NUL and never past the field.
inline std::string ReadText(const uint8_t* p, size_t width) {
  const void* nul = std::memchr(p, 0, width);
  const size_t length = nul ? size_t(static_cast<const uint8_t*>(nul) - p) : width;
  return std::string(reinterpret_cast<const char*>(p), length);
}
