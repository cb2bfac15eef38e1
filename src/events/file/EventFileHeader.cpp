/*
 * Decodes an event header from its fixed offsets, and turns its start fields into a day number and
 * a second of the day.
 */
#include "events/file/EventFileHeader.h"

#include "common/DayDateTime.h"
#include "common/LittleEndian.h"
#include "common/StartWords.h"

TEventFileHeader ParseEventFileHeader(const uint8_t* bytes) {
  namespace at = EventFileOffset;
  TEventFileHeader header;
  header.Version = ReadI32(bytes + at::Version);
  header.HeaderSize = ReadI32(bytes + at::HeaderSize);
  // The type code is the single byte at its offset, taken as it stands; whether it matches the
  // expected type is checked by the reader, not here.
  header.Type = char(bytes[at::Type]);
  header.Scale = ReadF32(bytes + at::Scale);
  header.SamplesPerSecond = ReadI32(bytes + at::SamplesPerSecond);
  header.BytesPerSample = ReadI32(bytes + at::BytesPerSample);
  ReadStartWords(header, bytes + at::StartWords);
  header.LaneMask = ReadU16(bytes + at::LaneMask);
  header.Subject = ReadText(bytes + at::Subject, kEventNameWidth);
  header.Researcher = ReadText(bytes + at::Researcher, kEventNameWidth);
  header.Experiment = ReadText(bytes + at::Experiment, kEventNameWidth);
  header.Comment = ReadText(bytes + at::Comment, kEventCommentWidth);
  header.RecordingSeconds = ReadI32(bytes + at::RecordingSeconds);
  return header;
}

bool EventStartOf(const TEventFileHeader& header, int64_t& dayNumber, int& secondOfDay) {
  int64_t days = 0;
  int seconds = 0;
  // Both conversions must succeed, and the outputs are written only afterwards, so on failure the
  // caller's variables keep their values.
  if (!DayNumberOfDate(header.Year, header.Month, header.Day, days) ||
      !SecondsOfDayOf(header.Hour, header.Minute, header.Second, seconds))
    return false;
  dayNumber = days;
  secondOfDay = seconds;
  return true;
}
