#pragma once

#include "common/TextTable.h"

#include <cstdint>
#include <vector>

// The filter window's test signal: a sum of sines whose frequencies and
// amplitudes are listed in its test-data table.

inline constexpr int kTestSignalSampleCount = 2000;
// The signal is generated at this rate, although the table shows 50.
inline constexpr double kTestSignalSampleRate = 100.0;
// The first this many of the table's 200 components make the signal.
inline constexpr int kTestSignalComponents = 150;
// The table's first component row.
inline constexpr int kTestSignalFirstRow = 4;

// 3 columns, 204 rows: "Sample Rate" and "N samples" with their values,
// the headings in row 3, then component k = 1..200 in row k + 3: k, its
// frequency k x 0.25 Hz ("%7.2f") and amplitude 50 / k + (k mod 3) + 0.5
// ("%7.1f").
TTextTable FilterTestDataTable();

// sampleCount samples at sampleRate: the sum of the first
// kTestSignalComponents components, frequency and amplitude read back from the
// table's text, sample i adding A sin(i f 2 pi / sampleRate + phi). Each
// component keeps one phase phi for the whole signal, (r mod 628) x 0.01 rad
// with r drawn from a generator seeded with seed, so the same seed gives the
// same signal. A component cell that is not a number throws EConvertError.
std::vector<double> FilterTestSignal(const TTextTable& table, int sampleCount, double sampleRate, double pi,
                                     uint32_t seed);
