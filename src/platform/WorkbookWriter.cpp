#include "platform/WorkbookWriter.h"

#include "common/NumberText.h"
#include "platform/Application.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& cause) {
  throw EPlatformError(QStringLiteral("Cannot save the workbook \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), cause));
}

QString Cause(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

// A new empty file beside the target, created exclusively so that it
// overwrites nothing; it also proves early that the folder takes new files.
// Removed again unless it was put in the target's place.
class TTemporaryBeside {
 public:
  explicit TTemporaryBeside(const QString& target) : Target(target) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QString name = info.absolutePath() + "/." + info.fileName() + "." +
                           QString::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
      QFile file(name);
      if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Path = name;
        return;
      }
      if (!file.exists()) Fail(target, file.errorString());
    }
    Fail(target, QStringLiteral("no free temporary name in its folder"));
  }
  ~TTemporaryBeside() {
    if (!Path.isEmpty()) QFile::remove(Path);
  }
  TTemporaryBeside(const TTemporaryBeside&) = delete;
  TTemporaryBeside& operator=(const TTemporaryBeside&) = delete;

  const QString& Name() const { return Path; }
  QByteArray EncodedName() const { return QFile::encodeName(Path); }

  void MoveInPlace() {
    if (std::rename(EncodedName().constData(), QFile::encodeName(Target).constData()) != 0)
      Fail(Target, QString::fromLocal8Bit(std::strerror(errno)));
    Path.clear();
  }

 private:
  QString Target;
  QString Path;
};

// One workbook written by the library into a temporary file beside the
// target; unless closed, it is dropped unwritten.
class TWorkbookFile {
 public:
  TWorkbookFile(const QString& path, time_t created) : Path(path), File(path) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as written: no cell objects in memory
    Book = workbook_new_opt(File.EncodedName().constData(), &options);
    if (!Book) Fail(Path, QStringLiteral("the workbook could not be created"));
    // Workbooks written side by side all give the library the same creation
    // time to turn into text, so none sees another's half-written time.
    lxw_doc_properties properties{};
    properties.created = created;
    if (workbook_set_properties(Book, &properties) != LXW_NO_ERROR)
      Fail(Path, QStringLiteral("the workbook could not be created"));
  }

  ~TWorkbookFile() {
    if (Book) lxw_workbook_free(Book);
  }

  TWorkbookFile(const TWorkbookFile&) = delete;
  TWorkbookFile& operator=(const TWorkbookFile&) = delete;

  // The sheet, with its cells only when asked; rowsWritten follows them.
  void AddSheet(const TWorkbookSheet& sheet, bool withCells, std::atomic<int64_t>& rowsWritten) {
    const QByteArray name = sheet.Name.toUtf8();
    const lxw_error nameError = workbook_validate_sheet_name(Book, name.constData());
    if (nameError != LXW_NO_ERROR)
      Fail(Path, QStringLiteral("sheet name \"%1\": %2").arg(sheet.Name, Cause(nameError)));
    lxw_worksheet* worksheet = workbook_add_worksheet(Book, name.constData());
    if (!worksheet) Fail(Path, QStringLiteral("sheet \"%1\" could not be added").arg(sheet.Name));
    if (withCells && sheet.Table) WriteCells(*sheet.Table, worksheet, sheet.Name, rowsWritten);
  }

  void Close() {
    const lxw_error error = workbook_close(Book);
    Book = nullptr;
    if (error != LXW_NO_ERROR) Fail(Path, Cause(error));
  }

  TTemporaryBeside& Written() { return File; }

 private:
  // Rows in order, as the constant-memory mode requires.
  void WriteCells(const TTextTable& table, lxw_worksheet* worksheet, const QString& sheetName,
                  std::atomic<int64_t>& rowsWritten) {
    std::string text;  // the library takes strings with their terminating NUL
    for (int row = 0; row < table.RowCount(); ++row) {
      for (int col = 0; col < table.ColCount(); ++col) {
        const std::string_view cell = table.CellView(col, row);
        if (cell.empty()) continue;
        if (row >= LXW_ROW_MAX || col >= LXW_COL_MAX)
          Fail(Path, QStringLiteral("sheet \"%1\" has more rows or columns than a workbook sheet holds (%2 x %3)")
                         .arg(sheetName)
                         .arg(LXW_COL_MAX)
                         .arg(LXW_ROW_MAX));
        double number = 0.0;
        lxw_error error;
        if (TryTextToFloat(cell, number)) {
          error = worksheet_write_number(worksheet, lxw_row_t(row), lxw_col_t(col), number, nullptr);
        } else {
          text.assign(cell);
          error = worksheet_write_string(worksheet, lxw_row_t(row), lxw_col_t(col), text.c_str(), nullptr);
        }
        if (error != LXW_NO_ERROR)
          Fail(Path, QStringLiteral("sheet \"%1\", column %2, row %3: %4")
                         .arg(sheetName)
                         .arg(col)
                         .arg(row)
                         .arg(Cause(error)));
      }
      rowsWritten.store(row + 1, std::memory_order_relaxed);
    }
  }

  QString Path;
  TTemporaryBeside File;
  lxw_workbook* Book = nullptr;
};

// Sheet k of n is written into a workbook of its own that holds the sheets
// before it too, empty: its part of the file then reads exactly as in the
// workbook of all n, where it is not the first, selected sheet. So the
// sheets are written and compressed side by side, each on a thread of its
// own, and put together without being compressed again.
std::unique_ptr<TWorkbookFile> WriteSheetAlone(const QString& path, time_t created,
                                               const std::vector<TWorkbookSheet>& sheets, size_t k,
                                               std::atomic<int64_t>& rowsWritten) {
  // The library prints numbers with printf, which follows the thread's locale.
  const TCLocaleScope cLocale;
  auto book = std::make_unique<TWorkbookFile>(path, created);
  for (size_t i = 0; i < sheets.size() && i <= k; ++i) book->AddSheet(sheets[i], i == k, rowsWritten);
  book->Close();
  return book;
}

// Raw copies of compressed parts from one zip file into another.
class TPartCopier {
 public:
  TPartCopier(const QString& path, const QString& into)
      : Path(path), Out(zipOpen64(QFile::encodeName(into).constData(), APPEND_STATUS_CREATE)) {
    if (!Out) Fail(Path, QStringLiteral("the workbook could not be put together"));
  }
  ~TPartCopier() {
    if (Out) zipClose(Out, nullptr);
  }
  TPartCopier(const TPartCopier&) = delete;
  TPartCopier& operator=(const TPartCopier&) = delete;

  // The current part of the open source, as compressed there.
  void Copy(unzFile source, const std::string& name) {
    unz_file_info64 info{};
    int method = 0, level = 0;
    if (unzGetCurrentFileInfo64(source, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile2(source, &method, &level, 1) != UNZ_OK)
      Broken(name);
    zip_fileinfo zipInfo{};
    zipInfo.dosDate = info.dosDate;
    zipInfo.internal_fa = info.internal_fa;
    zipInfo.external_fa = info.external_fa;
    bool written = zipOpenNewFileInZip2_64(Out, name.c_str(), &zipInfo, nullptr, 0, nullptr, 0, nullptr, method,
                                           level, 1, info.uncompressed_size >= 0xffffffffu) == ZIP_OK;
    std::vector<char> buffer(1 << 20);
    for (int n; written && (n = unzReadCurrentFile(source, buffer.data(), unsigned(buffer.size()))) != 0;)
      written = n > 0 && zipWriteInFileInZip(Out, buffer.data(), unsigned(n)) == ZIP_OK;
    unzCloseCurrentFile(source);
    if (!written || zipCloseFileInZipRaw64(Out, info.uncompressed_size, info.crc) != ZIP_OK) Broken(name);
  }

  void Finish() {
    const int status = zipClose(Out, nullptr);
    Out = nullptr;
    if (status != ZIP_OK) Fail(Path, QStringLiteral("the workbook could not be put together"));
  }

 private:
  [[noreturn]] void Broken(const std::string& part) {
    Fail(Path, QStringLiteral("its part \"%1\" could not be copied").arg(QString::fromStdString(part)));
  }

  QString Path;
  zipFile Out;
};

class TZipReader {
 public:
  TZipReader(const QString& path, const TTemporaryBeside& file) : File(unzOpen64(file.EncodedName().constData())) {
    if (!File) Fail(path, QStringLiteral("a sheet written could not be read back"));
  }
  ~TZipReader() { unzClose(File); }
  TZipReader(const TZipReader&) = delete;
  TZipReader& operator=(const TZipReader&) = delete;
  operator unzFile() const { return File; }

 private:
  unzFile File;
};

// The last sheet's workbook holds every part but the other sheets' cells;
// those come from their own workbooks, under the same part names.
void PutTogether(const QString& path, const std::vector<std::unique_ptr<TWorkbookFile>>& books) {
  TTemporaryBeside whole(path);
  {
    TPartCopier copier(path, whole.Name());
    const TZipReader last(path, books.back()->Written());
    for (int status = unzGoToFirstFile(last); status == UNZ_OK; status = unzGoToNextFile(last)) {
      char name[512];
      if (unzGetCurrentFileInfo64(last, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        Fail(path, QStringLiteral("a sheet written could not be read back"));
      std::unique_ptr<TZipReader> own;
      for (size_t k = 0; k + 1 < books.size(); ++k)
        if (std::string(name) == "xl/worksheets/sheet" + std::to_string(k + 1) + ".xml") {
          own = std::make_unique<TZipReader>(path, books[k]->Written());
          if (unzLocateFile(*own, name, 1) != UNZ_OK)
            Fail(path, QStringLiteral("a sheet written could not be read back"));
        }
      copier.Copy(own ? unzFile(*own) : unzFile(last), name);
    }
    copier.Finish();
  }
  whole.MoveInPlace();
}

// The step shown is the first sheet still being written; every sheet is a
// step of its own, in order, however fast the ones before it went.
class TSheetProgress {
 public:
  TSheetProgress(TProgress& progress, const std::vector<TWorkbookSheet>& sheets,
                 const std::vector<std::atomic<int64_t>>& rows)
      : Progress(progress), Sheets(sheets), Rows(rows) {}

  void Report(const std::vector<std::atomic<bool>>& done) {
    if (Sheets.empty()) return;
    size_t current = 0;
    while (current + 1 < Sheets.size() && done[current]) ++current;
    for (; Next <= current; ++Next)
      Progress.Step("Writing " + Sheets[Next].Name, Sheets[Next].Table ? Sheets[Next].Table->RowCount() : 0);
    Progress.Advance(Rows[current].load(std::memory_order_relaxed));
  }

 private:
  TProgress& Progress;
  const std::vector<TWorkbookSheet>& Sheets;
  const std::vector<std::atomic<int64_t>>& Rows;
  size_t Next = 0;
};

}  // namespace

void SaveWorkbook(const QString& path, const std::vector<TWorkbookSheet>& sheets) {
  const QFileInfo target(path);
  if (target.isDir()) Fail(path, QStringLiteral("it is a folder"));
  if (target.exists() && !target.isWritable()) Fail(path, QStringLiteral("the file is read-only"));
  TProgress progress;
  const time_t created = std::time(nullptr);
  // A workbook without sheets still gets one workbook written.
  const size_t pieces = std::max<size_t>(sheets.size(), 1);
  std::vector<std::unique_ptr<TWorkbookFile>> books(pieces);
  std::vector<std::atomic<int64_t>> rows(pieces);
  std::vector<std::atomic<bool>> done(pieces);
  std::vector<std::function<void()>> tasks;
  for (size_t k = 0; k < pieces; ++k)
    tasks.push_back([&, k] {
      books[k] = WriteSheetAlone(path, created, sheets, k, rows[k]);
      done[k] = true;
    });
  TSheetProgress shown(progress, sheets, rows);
  progress.RunAlongside(tasks, [&] { shown.Report(done); });
  if (pieces == 1)
    books[0]->Written().MoveInPlace();
  else
    PutTogether(path, books);
}
