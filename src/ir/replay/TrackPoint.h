#pragma once

#include <cstdint>

#include "ir/model/Geometry.h"

struct TSubjectData;

// Which positions the cage drawing shows: the decoded ones ("Raw Data") or
// the smoothed ones ("Average Correction").
enum class TTrackSource { Raw, Smoothed };

// The position of a record in chart values (cm). False for a record the
// subject does not hold.
bool TrackPointCm(const TSubjectData& subject, int64_t record, TTrackSource source, T2DPoint& point);
