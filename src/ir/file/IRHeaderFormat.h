#pragma once

#include <cstdint>

#include "ir/model/IRFileHeader.h"

// Header sizes of the versions and where each one's records begin.
constexpr int kIRLeadBlockBytes = 12;
constexpr int kIROldHeaderBytes = 36;
constexpr int kIRShortHeaderBytes = 40;
constexpr int kIRFullHeaderBytes = 500;
constexpr uint32_t kIRVersionShort = 0x10000;
constexpr uint32_t kIRVersionFull1 = 0x10001;
constexpr uint32_t kIRVersionFull2 = 0x10002;
constexpr uint32_t kIRVersionFull4 = 0x10004;

// The three header conversions. Each empties the destination first, then
// copies what its version carries from exactly that many bytes.
void ReadOldIRHeader(IRFileHeader& header, const uint8_t (&bytes)[kIROldHeaderBytes]);
void ReadShortIRHeader(IRFileHeader& header, const uint8_t (&bytes)[kIRShortHeaderBytes]);
void ReadFullIRHeader(IRFileHeader& header, const uint8_t (&bytes)[kIRFullHeaderBytes]);
