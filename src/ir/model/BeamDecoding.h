#pragma once

#include <array>
#include <cstdint>

#include "ir/model/Record.h"

// Mean index of the interrupted beams among the first count bits of the X
// byte. False, with x untouched, when count <= 0 or no beam is interrupted.
bool BeamCentroidX(const TRecord& record, int count, double& x);

// The same on the Y byte, mirrored (count - mean - 1) so that Y beam 0 is the
// far side of the cage.
bool BeamCentroidY(const TRecord& record, int count, double& y);

// Row 0 = X byte, 1 = Y byte, 10 = top byte; any other row reads as a byte of
// 0 (every beam interrupted). states[k] = 1 when beam k is interrupted.
// count is clamped to the 8 beams a byte holds. Always true.
bool DecodeBeamByte(const TRecord& record, int row, int count, int32_t* states);

// Whether an enabled top beam is interrupted. With a metal top, beams 3 and 4
// see the lid: their enable flags are cleared (and stay cleared).
bool AnyTopBeamInterrupted(const TRecord& record, bool metalTop, std::array<uint8_t, 8>& enabled);

// The same test for a walk over many records: the enable flags, cleared for
// a metal top as above, as a mask of the top byte's bits (bit k = beam k),
// then one test per record.
uint8_t RearingBeamMask(bool metalTop, std::array<uint8_t, 8>& enabled);
inline bool AnyTopBeamInterrupted(const TRecord& record, uint8_t mask) { return (~record.Top & mask) != 0; }
