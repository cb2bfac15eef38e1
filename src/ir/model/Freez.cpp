#include "ir/model/Freez.h"

#include <algorithm>

void TFreez::ResetStages() {
  StageCount = 3;
  for (int k = 0; k < 3; ++k) Stages[size_t(k)].Length = 300;
}

void TFreez::Clear() {
  const int bouts = std::clamp(BoutCount, 0, int(Bouts.size()));
  for (int b = 0; b < bouts; ++b) Bouts[size_t(b)].Clear();
  for (int k = 0; k < std::clamp(StageCount, 0, kStageBlocks); ++k) Stages[size_t(k)].Clear();
  for (int m = 0; m < std::clamp(MinuteCount, 0, kMinuteBlocks); ++m) Minutes[size_t(m)].Clear();
  Total.Clear();
}

int TFreez::StageOf(int32_t second) const {
  const int stages = std::clamp(StageCount, 1, kStageBlocks);
  int stage = 0;
  int64_t start = 0;
  for (int k = 0; k + 1 < stages; ++k) {
    start += Stages[size_t(k)].Length;
    if (second < start) break;
    stage = k + 1;
  }
  return stage;
}

void TFreez::Compute() {
  const int32_t records = std::clamp(RecordCount, 0, std::min(int32_t(Points.size()), kMostRecords));
  // Every block and bout starts clean: a run left over from an earlier
  // computation would otherwise become the start of the first bout here.
  for (TFreezBlock& stage : Stages) stage.Clear();
  for (TFreezBlock& minute : Minutes) minute.Clear();
  Total.Clear();
  FindBouts(records);
  MarkBouts(records);
  SumFreezing(records);
}

void TFreez::FindBouts(int32_t records) {
  BoutCount = 0;
  Bouts.assign(1, TBout{});
  int32_t run = 0, runSeconds = 0;
  // A bout is counted in the stage of the record that ends it.
  auto countBout = [&](int32_t record) {
    ++BoutCount;
    ++Stages[size_t(StageOf(record / kRecordsPerSecond))].BoutCount;
    Bouts.emplace_back();
  };
  for (int32_t i = 1; i < records; ++i) {
    if (Points[size_t(i)].Active) {
      if (runSeconds >= Threshold) countBout(i);
      run = runSeconds = 0;
      continue;
    }
    const bool last = i == records - 1;
    if (!last) ++run;
    runSeconds = run / kRecordsPerSecond;
    TBout& bout = Bouts[size_t(BoutCount)];
    if (Points[size_t(i - 1)].Active) {
      bout.StartRecord = i;
      bout.StartSecond = i / kRecordsPerSecond;
    }
    bout.RunSeconds = runSeconds;
    bout.RunRecords = run;
    if (last && runSeconds >= Threshold) countBout(i);
  }
}

void TFreez::MarkBouts(int32_t records) {
  for (TDataPoint& point : Points) point.InBout = 0;
  float lengths = 0.0f;
  for (int32_t b = 0; b < BoutCount; ++b) {
    TBout& bout = Bouts[size_t(b)];
    // The marked length counts whole seconds of the run, as the threshold does.
    const int32_t end = std::min(bout.StartRecord + bout.RunSeconds * kRecordsPerSecond, records);
    for (int32_t r = bout.StartRecord; r < end; ++r) Points[size_t(r)].InBout = 1;
    bout.Length = float((end - bout.StartRecord) / kRecordsPerSecond);
    lengths += bout.Length;
  }
  MeanBout = BoutCount > 0 ? lengths / float(BoutCount) : 0.0f;
}

void TFreez::SumFreezing(int32_t records) {
  constexpr float kRecordSeconds = 1.0f / kRecordsPerSecond;
  for (int32_t i = 0; i < records; ++i) {
    const int32_t minute = i / kRecordsPerSecond / 60;
    TFreezBlock& block = Minutes[size_t(minute)];
    if (Points[size_t(i)].InBout) {
      // Stage blocks take freezing time by five-minute groups, whatever the
      // stage lengths that placed the bout counts.
      block.Freezing += kRecordSeconds;
      Stages[size_t(minute / 5)].Freezing += kRecordSeconds;
      Total.Freezing += kRecordSeconds;
    }
    // The freezing from the start to this record: a minute without a bout
    // carries the sum of the minutes before it.
    block.Cumulative = Total.Freezing;
    block.Elapsed = (i + 1) / kRecordsPerSecond;
  }
}
