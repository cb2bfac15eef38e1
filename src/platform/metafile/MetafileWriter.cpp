/*
 * Serialises drawing calls as placeable Windows Metafile records. Each Write* or Create* call
 * appends one record of little-endian 16-bit words to records_, and WriteRecord also tracks the
 * largest record. Create* calls claim object-table slots through TakeSlot, and Delete frees them.
 * Finish reads records_, largestRecordWords_ and usedSlots_ without changing them, wraps the
 * records in the placeable header, the metafile header and the end record, and returns the whole
 * file.
 */
#include "platform/metafile/MetafileWriter.h"

#include <algorithm>

namespace {

// Clamps to the signed 16-bit range and then reinterprets the result as unsigned, so -1 becomes
// 0xFFFF and 40000 becomes 0x7FFF.
uint16_t Word(int value) {
  return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(value, -32768, 32767)));
}

// Low byte first, as the format is little-endian.
void AppendWord(QByteArray& bytes, uint16_t word) {
  bytes.append(static_cast<char>(word & 0xFF));
  bytes.append(static_cast<char>(word >> 8));
}

// Low word first, so 0x00010002 is written as 02 00 01 00.
void AppendLong(QByteArray& bytes, uint32_t value) {
  AppendWord(bytes, static_cast<uint16_t>(value & 0xFFFF));
  AppendWord(bytes, static_cast<uint16_t>(value >> 16));
}

// Splits a COLORREF into two record words, with the red and green bytes in the first word.
void AppendColor(std::vector<uint16_t>& words, uint32_t colorRef) {
  words.push_back(static_cast<uint16_t>(colorRef & 0xFFFF));
  words.push_back(static_cast<uint16_t>(colorRef >> 16));
}

// Bytes packed two to a word, low byte first, padded with a zero byte.
void AppendBytes(std::vector<uint16_t>& words, const QByteArray& bytes) {
  for (qsizetype i = 0; i < bytes.size(); i += 2) {
    const auto low = static_cast<uint8_t>(bytes[i]);
    const auto high = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : uint8_t{0};
    words.push_back(static_cast<uint16_t>(low | (high << 8)));
  }
}

// Each point is written x then y, unlike MoveTo, LineTo and SetPixel, which put y first.
std::vector<uint16_t> PointWords(const QVector<QPoint>& points) {
  std::vector<uint16_t> words;
  words.reserve(points.size() * 2);
  for (const QPoint& p : points) {
    words.push_back(Word(p.x()));
    words.push_back(Word(p.y()));
  }
  return words;
}

}  // namespace

// Swaps the red and blue bytes, so 0x112233 becomes 0x332211.
uint32_t ColorRefOf(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r | (g << 8) | (b << 16);
}

// The size counts the two size words and the function word as well as the parameters, so a record
// with 2 parameters is 5 words long. The largest size goes into the metafile header.
void TMetafileWriter::WriteRecord(TFunction function, const std::vector<uint16_t>& words) {
  const auto size = static_cast<uint32_t>(3 + words.size());
  AppendLong(records_, size);
  AppendWord(records_, function);
  for (uint16_t w : words) AppendWord(records_, w);
  largestRecordWords_ = std::max(largestRecordWords_, size);
}

void TMetafileWriter::Write(TFunction function, const std::vector<int>& params) {
  std::vector<uint16_t> words;
  words.reserve(params.size());
  for (int p : params) words.push_back(Word(p));
  WriteRecord(function, words);
}

// Parameters go in reverse order, y before x. The extent uses QRect's height and width, which
// include both edges.
void TMetafileWriter::WriteWindow(const QRect& bounds) {
  Write(SetWindowOrg, {bounds.top(), bounds.left()});
  Write(SetWindowExt, {bounds.height(), bounds.width()});
}

void TMetafileWriter::WriteTextColor(uint32_t colorRef) {
  std::vector<uint16_t> words;
  AppendColor(words, colorRef);
  WriteRecord(SetTextColor, words);
}

// The colour comes first, then y and x.
void TMetafileWriter::WritePixel(QPoint p, uint32_t colorRef) {
  std::vector<uint16_t> words;
  AppendColor(words, colorRef);
  words.push_back(Word(p.y()));
  words.push_back(Word(p.x()));
  WriteRecord(SetPixel, words);
}

// Rectangle-shaped records list bottom, right, top, left; right and bottom are exclusive.
void TMetafileWriter::WriteRectangle(const QRect& r) {
  Write(Rectangle, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
}

void TMetafileWriter::WriteEllipse(const QRect& r) {
  Write(Ellipse, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
}

void TMetafileWriter::WriteIntersectClipRect(const QRect& r) {
  Write(IntersectClipRect, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
}

// Starts with the point count, then the x,y pairs, so 3 points give 7 parameter words and a
// 10-word record.
void TMetafileWriter::WritePoly(TFunction function, const QVector<QPoint>& points) {
  std::vector<uint16_t> words{Word(static_cast<int>(points.size()))};
  const auto coordinates = PointWords(points);
  words.insert(words.end(), coordinates.begin(), coordinates.end());
  WriteRecord(function, words);
}

// Writes the polygon count, then every polygon's point count, then all the points in the same
// polygon order.
void TMetafileWriter::WritePolyPolygon(const QVector<QVector<QPoint>>& polygons) {
  std::vector<uint16_t> words{Word(static_cast<int>(polygons.size()))};
  for (const auto& polygon : polygons) words.push_back(Word(static_cast<int>(polygon.size())));
  for (const auto& polygon : polygons) {
    const auto coordinates = PointWords(polygon);
    words.insert(words.end(), coordinates.begin(), coordinates.end());
  }
  WriteRecord(PolyPolygon, words);
}

void TMetafileWriter::WriteExtTextOut(QPoint p, const QByteArray& text) {
  // Writes y, x, the byte length and a zero options word, then the text packed two bytes per word.
  // A 5-byte text takes 3 words.
  std::vector<uint16_t> words{Word(p.y()), Word(p.x()), Word(static_cast<int>(text.size())), 0};
  AppendBytes(words, text);
  WriteRecord(ExtTextOut, words);
}

// Returns the lowest free index. With slots {used, free, used} it returns 1; when every slot is
// used it appends one, so the table grows to the largest number of objects alive at once.
int TMetafileWriter::TakeSlot() {
  const auto free = std::find(usedSlots_.begin(), usedSlots_.end(), false);
  const auto slot = static_cast<int>(free - usedSlots_.begin());
  if (free == usedSlots_.end())
    usedSlots_.push_back(true);
  else
    *free = true;
  return slot;
}

// A slot that TakeSlot never handed out makes at() throw std::out_of_range.
void TMetafileWriter::Delete(int slot) {
  Write(DeleteObject, {slot});
  usedSlots_.at(static_cast<size_t>(slot)) = false;
}

// The zero is the second word of the width point. The slot is taken after the record is written,
// and it is the slot the player will assign.
int TMetafileWriter::CreatePen(int style, int width, uint32_t colorRef) {
  std::vector<uint16_t> words{Word(style), Word(width), 0};
  AppendColor(words, colorRef);
  WriteRecord(CreatePenIndirect, words);
  return TakeSlot();
}

int TMetafileWriter::CreateBrush(int style, uint32_t colorRef, int hatch) {
  std::vector<uint16_t> words{Word(style)};
  AppendColor(words, colorRef);
  words.push_back(Word(hatch));
  WriteRecord(CreateBrushIndirect, words);
  return TakeSlot();
}

// Escapement is written twice, as escapement and orientation. The zero after the height is the
// width.
int TMetafileWriter::CreateFont(const TFontSpec& font) {
  std::vector<uint16_t> words{Word(font.Height), 0, Word(font.Escapement), Word(font.Escapement),
                              Word(font.Weight)};
  // italic, underline, strike-out, charset (ANSI); precisions, quality, pitch and family
  words.push_back(static_cast<uint16_t>((font.Italic ? 1 : 0) | (font.Underline ? 1 : 0) << 8));
  words.push_back(static_cast<uint16_t>(font.StrikeOut ? 1 : 0));
  words.push_back(0);
  words.push_back(0);
  // The face name is cut to 31 Latin-1 bytes plus a terminating zero, so it takes at most 16
  // words.
  QByteArray face = font.FaceName.toLatin1().left(31);
  face.append('\0');
  AppendBytes(words, face);
  WriteRecord(CreateFontIndirect, words);
  return TakeSlot();
}

// The placeable header stores the bounds with exclusive right and bottom edges and needs no state
// beyond the records gathered so far.
QByteArray TMetafileWriter::Finish(const QRect& bounds, int unitsPerInch) const {
  QByteArray placeable;
  AppendLong(placeable, PlaceableKey);
  AppendWord(placeable, 0);  // handle, zero in a file
  AppendWord(placeable, Word(bounds.left()));
  AppendWord(placeable, Word(bounds.top()));
  AppendWord(placeable, Word(bounds.right() + 1));
  AppendWord(placeable, Word(bounds.bottom() + 1));
  AppendWord(placeable, Word(unitsPerInch));
  AppendLong(placeable, 0);
  // XOR of the ten 16-bit words written so far; the checksum word itself is not included.
  uint16_t checksum = 0;
  for (int i = 0; i < placeable.size(); i += 2)
    checksum ^= static_cast<uint16_t>(static_cast<uint8_t>(placeable[i]) |
                                      static_cast<uint8_t>(placeable[i + 1]) << 8);
  AppendWord(placeable, checksum);

  const uint32_t endWords = 3;
  // The file size in words, not counting the placeable header. It is the 9-word header plus the
  // records plus the 3-word end record.
  const auto totalWords =
      static_cast<uint32_t>((HeaderBytes + records_.size()) / 2) + endWords;
  QByteArray header;
  AppendWord(header, 1);  // type: records kept in memory, as readers expect
  AppendWord(header, HeaderBytes / 2);
  AppendWord(header, 0x0300);  // Windows 3.0
  AppendLong(header, totalWords);
  // The object count is the size of the slot table, which is the largest number of slots ever in
  // use at once.
  AppendWord(header, static_cast<uint16_t>(usedSlots_.size()));
  AppendLong(header, largestRecordWords_);
  AppendWord(header, 0);

  QByteArray end;
  AppendLong(end, endWords);
  AppendWord(end, EndOfFile);
  return placeable + header + records_ + end;
}
