#pragma once

#include <string>

#include "common/TextTable.h"
#include "events/model/StimulationDaq.h"
#include "events/model/StimulationFile.h"

// Tables the water lick and foot fault windows share.

// The file information grid: "Stimulation File Info" and "Value" over the
// file name, the protocol text, start, end, length and record count.
TTextTable BuildStimulationFileInfo(const std::string& fileName, const std::string& protocol,
                                    const TStimulationFile& file, int recordCount);

// "Record", "Offset", "Mask", "Flag" over one row per record of the first
// RecordCount; at least minRows rows of colCount columns.
TTextTable BuildStimulationRecordList(const TStimulationDaq& daq, int colCount, int minRows);

// Block k's start as a time of day: the recording's start plus k blocks.
std::string BlockRealTime(int startSecondOfDay, int block, int blockLength);
// Block k from the recording start, "HH:MM-HH:MM"; the hours run on past a
// day, so that blocks a day apart read apart.
std::string BlockElapsedTime(int block, int blockLength);

// Which column of a block summary labels the block axis.
enum class TBlockLabel { Block = 0, RealTime = 1, ElapsedTime = 2 };

// The block axis label of point `index` (block index + 1 at row index + 3):
// the summary's text, a real time cut to its hours and minutes.
std::string BlockAxisLabel(const TTextTable& summary, TBlockLabel label, int index);
