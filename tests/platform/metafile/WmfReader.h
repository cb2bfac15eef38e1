/*
 * Parses the bytes of a placeable metafile into a TWmfFile. Error names the first structural check
 * that failed, and the file also keeps the header's extent, units and object count, plus each
 * record's function and parameter words. ReadWmf fills the file, and Of, Texts and ObjectError
 * then query its records. ObjectError replays the creation, selection and deletion of objects and
 * the save and restore records, and checks the object table against the header's count. Tests
 * should assert that Error is empty before querying.
 */
#pragma once

// Reads a placeable Windows Metafile back for tests, checking its structure on
// the way: placeable key and checksum, header sizes, every record's size and
// the end record.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// One record holds its function word and the words that follow the six-byte size-and-function
// head, in file order.
struct TWmfRecord {
  uint16_t Function;
  std::vector<uint16_t> Params;
  int16_t Param(size_t i) const { return static_cast<int16_t>(Params.at(i)); }
  // Joins two words with the low word first, so Params {0x00FF, 0x0000} at i gives 0x000000FF.
  uint32_t Long(size_t i) const { return Params.at(i) | static_cast<uint32_t>(Params.at(i + 1)) << 16; }
  // The bytes packed into the words from position i on.
  QByteArray Bytes(size_t i, size_t count) const {
    QByteArray bytes;
    for (size_t k = 0; k < count; ++k) {
      // Each word holds two bytes, low byte first, so a count of 6 from i = 9 reads words 9, 10
      // and 11.
      const uint16_t word = Params.at(i + k / 2);
      bytes.append(static_cast<char>(k % 2 == 0 ? word & 0xFF : word >> 8));
    }
    return bytes;
  }
};

struct TWmfFile {
  std::string Error;  // empty when the structure holds
  int Width = 0, Height = 0, Inch = 0, Objects = 0;
  std::vector<TWmfRecord> Records;  // without the end record

  std::vector<TWmfRecord> Of(uint16_t function) const {
    std::vector<TWmfRecord> found;
    for (const auto& r : Records)
      if (r.Function == function) found.push_back(r);
    return found;
  }
  // Plays the object records as a reader would: objects take the lowest free
  // slot, only live objects are selected or deleted, saved states are restored.
  std::string ObjectError() const {
    std::vector<bool> live;
    int saved = 0;
    for (const auto& r : Records) {
      if (r.Function == 0x02FA || r.Function == 0x02FB || r.Function == 0x02FC) {
        // A creation takes the lowest false slot, or appends a new one. Because live never
        // shrinks, its size is the largest number of slots in use at once. For example, create,
        // then delete slot 0, then create again: the second creation reuses slot 0 and the size
        // stays 1.
        const auto free = std::find(live.begin(), live.end(), false);
        if (free == live.end())
          live.push_back(true);
        else
          *free = true;
        if (live.size() > static_cast<size_t>(Objects)) return "more objects than the header says";
      } else if (r.Function == 0x012D || r.Function == 0x01F0) {
        // Param(0) is the slot index; a negative word becomes a huge size_t and fails the range
        // test.
        const auto slot = static_cast<size_t>(r.Param(0));
        if (slot >= live.size() || !live[slot]) return "object record on an empty slot";
        if (r.Function == 0x01F0) live[slot] = false;
      } else if (r.Function == 0x001E) {
        ++saved;
      } else if (r.Function == 0x0127) {
        if (--saved < 0) return "restore without save";
      }
    }
    return saved == 0 ? "" : "saved state left open";
  }

  std::vector<QByteArray> Texts() const {
    std::vector<QByteArray> texts;
    for (const auto& r : Of(0x0A32)) texts.push_back(r.Bytes(4, static_cast<size_t>(r.Param(2))));
    return texts;
  }
};

inline TWmfFile ReadWmf(const QByteArray& bytes) {
  TWmfFile file;
  auto word = [&](qsizetype at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
  };
  auto dword = [&](qsizetype at) { return word(at) | static_cast<uint32_t>(word(at + 2)) << 16; };
  // The smallest file is a 22-byte placeable header, an 18-byte header and a 6-byte end record,
  // which is 46 bytes.
  if (bytes.size() < 22 + 18 + 6) return file.Error = "too short", file;
  if (dword(0) != 0x9AC6CDD7u) return file.Error = "placeable key", file;
  uint16_t checksum = 0;
  // The checksum XORs the ten words in bytes 0 to 19, and the result must equal the word at byte
  // 20.
  for (int i = 0; i < 10; ++i) checksum ^= word(i * 2);
  if (checksum != word(20)) return file.Error = "checksum", file;
  // The extents are differences of signed words: the word at byte 10 minus the one at byte 6, and
  // the word at 12 minus the one at 8. A box from 0 to 320 gives a Width of 320.
  file.Width = static_cast<int16_t>(word(10)) - static_cast<int16_t>(word(6));
  file.Height = static_cast<int16_t>(word(12)) - static_cast<int16_t>(word(8));
  file.Inch = word(14);
  const qsizetype h = 22;
  if (word(h) != 1 || word(h + 2) != 9 || word(h + 4) != 0x0300) return file.Error = "header", file;
  const uint32_t totalWords = dword(h + 6);
  file.Objects = word(h + 10);
  const uint32_t maxRecord = dword(h + 12);
  // The header's total counts 16-bit words from byte 22 to the end, so it must equal half the
  // remaining byte count.
  if (static_cast<qsizetype>(totalWords) * 2 != bytes.size() - h) return file.Error = "total size", file;
  uint32_t largest = 0;
  for (qsizetype at = h + 18; at < bytes.size();) {
    if (at + 6 > bytes.size()) return file.Error = "truncated record", file;
    const uint32_t size = dword(at);
    const uint16_t function = word(at + 4);
    // Sizes are in words and include the three-word head. A size of 7 carries four parameter words
    // and advances 14 bytes.
    if (size < 3 || at + static_cast<qsizetype>(size) * 2 > bytes.size()) return file.Error = "record size", file;
    largest = std::max(largest, size);
    if (function == 0) {
      if (size != 3 || at + 6 != bytes.size()) return file.Error = "end record", file;
      // largest includes the end record's size of 3, so the header's maximum can only be compared
      // once the end record has been seen.
      if (largest != maxRecord) return file.Error = "largest record", file;
      return file;
    }
    TWmfRecord record{function, {}};
    for (uint32_t i = 3; i < size; ++i) record.Params.push_back(word(at + static_cast<qsizetype>(i) * 2));
    file.Records.push_back(record);
    at += static_cast<qsizetype>(size) * 2;
  }
  file.Error = "no end record";
  return file;
}
