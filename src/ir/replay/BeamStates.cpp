/*
 * Decodes one record's floor X, floor Y and top X rows into the three fixed arrays, passing each
 * row its own beam count.
 */
#include "ir/replay/BeamStates.h"

#include "ir/model/BeamDecoding.h"

TBeamStates DecodeBeamStates(const TRecord& record, int floorXCount, int floorYCount, int topXCount) {
  TBeamStates states;
  DecodeBeamByte(record, 0, floorXCount, states.FloorX.data());
  DecodeBeamByte(record, 1, floorYCount, states.FloorY.data());
  DecodeBeamByte(record, 10, topXCount, states.TopX.data());
  return states;
}
