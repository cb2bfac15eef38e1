/*
 * Reads a workbook back for tests. TZip extracts named entries from the zip file; the
 * relationships part maps relation ids to sheet parts, the workbook part lists the sheets in
 * order, and each sheet's XML is scanned for cell values. A missing entry, a failed read or CRC
 * check, or an XML error is thrown as std::runtime_error.
 */
#include "support/WorkbookReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <stdexcept>

namespace {

class TZip {
 public:
  // QFile::encodeName turns the path into the file system's encoding before minizip opens it.
  explicit TZip(const QString& path) : File(unzOpen64(QFile::encodeName(path).constData())) {
    if (!File) throw std::runtime_error("not a zip file");
  }
  ~TZip() { unzClose(File); }

  QByteArray Read(const char* name) {
    // The argument 1 asks minizip for a case-sensitive name match.
    if (unzLocateFile(File, name, 1) != UNZ_OK) throw std::runtime_error(std::string("no ") + name);
    unz_file_info64 info{};
    unzGetCurrentFileInfo64(File, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    // The buffer is sized from the entry's uncompressed size and filled in one read; a short read
    // throws below.
    QByteArray bytes(qsizetype(info.uncompressed_size), '\0');
    if (unzOpenCurrentFile(File) != UNZ_OK) throw std::runtime_error("cannot open entry");
    const int read = unzReadCurrentFile(File, bytes.data(), unsigned(bytes.size()));
    const int closed = unzCloseCurrentFile(File);  // also checks the CRC
    if (read != bytes.size() || closed != UNZ_OK) throw std::runtime_error("bad entry");
    return bytes;
  }

 private:
  unzFile File;
};

void Check(const QXmlStreamReader& xml) {
  if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
}

// "B12" -> (1, 11)
std::pair<int, int> CellPosition(const QString& reference) {
  int col = 0;
  int i = 0;
  while (i < reference.size() && reference[i].isLetter()) col = col * 26 + (reference[i++].unicode() - 'A' + 1);
  return {col - 1, reference.mid(i).toInt() - 1};
}

std::map<std::pair<int, int>, TReadCell> ReadCells(const QByteArray& sheetXml) {
  std::map<std::pair<int, int>, TReadCell> cells;
  QXmlStreamReader xml(sheetXml);
  std::pair<int, int> position;
  // Set at each c element and used for its v or t children, so a value is read as number or text
  // by the type of the cell that holds it.
  bool isString = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"c") {
      position = CellPosition(xml.attributes().value("r").toString());
      isString = xml.attributes().value("t") == u"inlineStr";
    } else if (xml.name() == u"v" && !isString) {
      // A non-string cell's v value is stored both as its text and parsed as a number.
      TReadCell& cell = cells[position];
      cell.Text = xml.readElementText().toStdString();
      cell.IsNumber = true;
      cell.Number = std::stod(cell.Text);
    } else if (xml.name() == u"t" && isString) {
      cells[position].Text = xml.readElementText().toStdString();
    }
  }
  Check(xml);
  return cells;
}

}  // namespace

std::vector<TReadSheet> ReadWorkbook(const QString& path) {
  TZip zip(path);
  std::map<QString, QString> targets;  // relation id -> sheet part
  // Relation ids are collected first, since the workbook part names each sheet only by its
  // relation id.
  QXmlStreamReader relations(zip.Read("xl/_rels/workbook.xml.rels"));
  while (!relations.atEnd())
    if (relations.readNext() == QXmlStreamReader::StartElement && relations.name() == u"Relationship")
      targets[relations.attributes().value("Id").toString()] = relations.attributes().value("Target").toString();
  Check(relations);

  std::vector<TReadSheet> sheets;
  QXmlStreamReader workbook(zip.Read("xl/workbook.xml"));
  while (!workbook.atEnd()) {
    if (workbook.readNext() != QXmlStreamReader::StartElement || workbook.name() != u"sheet") continue;
    TReadSheet sheet;
    sheet.Name = workbook.attributes().value("name").toString().toStdString();
    // Targets are relative to xl/, so the sheet's relation id, read from the relationships
    // namespace, is looked up and prefixed to give the entry name.
    const QString part = "xl/" + targets[workbook.attributes().value(
                                     "http://schemas.openxmlformats.org/officeDocument/2006/relationships", "id")
                                             .toString()];
    sheet.Cells = ReadCells(zip.Read(part.toUtf8().constData()));
    sheets.push_back(std::move(sheet));
  }
  Check(workbook);
  return sheets;
}
