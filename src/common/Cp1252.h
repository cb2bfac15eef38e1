#pragma once

#include <string>
#include <string_view>

// Header texts of recordings are 8-bit Windows-1252; the windows show UTF-8.
// Bytes that Windows-1252 leaves undefined become U+FFFD so that they stay
// visible instead of turning into control characters.
std::string Cp1252ToUtf8(std::string_view text);
