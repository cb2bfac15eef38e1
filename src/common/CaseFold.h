#pragma once

#include <string>

// Whether two UTF-8 texts (file names) are the same ignoring the case of
// every letter, not only of A-Z: "é1.piz" and "É1.PIZ" are. Bytes that are
// not valid UTF-8 are compared as they stand.
bool SameIgnoringCase(const std::string& a, const std::string& b);

// The text with every letter in upper case, not only a-z: "é1.piz" gives
// "É1.PIZ". Bytes that are not valid UTF-8 are kept as they stand.
std::string UpperCased(const std::string& text);
