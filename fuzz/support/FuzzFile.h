#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The readers take paths, so each input is written to a scratch file of this
// process (in /dev/shm when there is one) before it is read.
const std::string& FuzzScratchFolder();
std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size);

// Stops the run, so libFuzzer keeps the input, when a reader breaks a promise
// that no sanitizer can see.
void FuzzCheck(bool condition, const char* promise);
