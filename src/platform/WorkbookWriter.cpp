#include "platform/WorkbookWriter.h"

#include "common/FileCommit.h"
#include "common/NumberText.h"
#include "platform/Application.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

#include <utility>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& cause) {
  throw EPlatformError(QStringLiteral("Cannot save the workbook \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), cause));
}

QString Cause(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

// The workbook under construction; unless committed, it is dropped unwritten
// and its temporary file removed.
class TWorkbookFile {
 public:
  explicit TWorkbookFile(const QString& path) : Path(path), File(QFile::encodeName(path).toStdString()) {
    if (File.Failed()) Fail(Path, QString::fromLocal8Bit(File.Cause()));
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as written: no cell objects in memory
    Book = workbook_new_opt(File.TemporaryPath().c_str(), &options);
    if (!Book) Fail(Path, QStringLiteral("the workbook could not be created"));
  }

  ~TWorkbookFile() {
    if (Book) lxw_workbook_free(Book);
  }

  TWorkbookFile(const TWorkbookFile&) = delete;
  TWorkbookFile& operator=(const TWorkbookFile&) = delete;

  void AddSheet(const TWorkbookSheet& sheet, TProgress& progress) {
    const QByteArray name = sheet.Name.toUtf8();
    const lxw_error nameError = workbook_validate_sheet_name(Book, name.constData());
    if (nameError != LXW_NO_ERROR)
      Fail(Path, QStringLiteral("sheet name \"%1\": %2").arg(sheet.Name, Cause(nameError)));
    lxw_worksheet* worksheet = workbook_add_worksheet(Book, name.constData());
    if (!worksheet) Fail(Path, QStringLiteral("sheet \"%1\" could not be added").arg(sheet.Name));
    progress.Step("Writing " + sheet.Name, sheet.Table ? sheet.Table->RowCount() : 0);
    if (sheet.Table) WriteCells(*sheet.Table, worksheet, sheet.Name, progress);
  }

  // Writes the file and puts it in place of the target. The library
  // compresses every sheet in this one call, seconds for a week in
  // one-minute blocks: it runs on a worker, which alone touches the
  // workbook then, while the windows keep painting.
  void Commit(TProgress& progress) {
    progress.Step("Compressing and closing the workbook");
    progress.RunOnWorker([this] {
      const TCLocaleScope cLocale;  // the worker prints the last rows' numbers
      const lxw_error error = workbook_close(std::exchange(Book, nullptr));
      if (error != LXW_NO_ERROR) Fail(Path, Cause(error));
      if (!File.Commit()) Fail(Path, QString::fromLocal8Bit(File.Cause()));
    });
  }

 private:
  // Rows in order, as the constant-memory mode requires.
  void WriteCells(const TTextTable& table, lxw_worksheet* worksheet, const QString& sheetName,
                  TProgress& progress) {
    for (int row = 0; row < table.RowCount(); ++row) {
      progress.Advance(row);
      for (int col = 0; col < table.ColCount(); ++col) {
        const std::string text = table.Cell(col, row);
        if (text.empty()) continue;
        if (row >= LXW_ROW_MAX || col >= LXW_COL_MAX)
          Fail(Path, QStringLiteral("sheet \"%1\" has more rows or columns than a workbook sheet holds (%2 x %3)")
                         .arg(sheetName)
                         .arg(LXW_COL_MAX)
                         .arg(LXW_ROW_MAX));
        double number = 0.0;
        const lxw_error error =
            TryTextToFloat(text, number)
                ? worksheet_write_number(worksheet, lxw_row_t(row), lxw_col_t(col), number, nullptr)
                : worksheet_write_string(worksheet, lxw_row_t(row), lxw_col_t(col), text.c_str(), nullptr);
        if (error != LXW_NO_ERROR)
          Fail(Path, QStringLiteral("sheet \"%1\", column %2, row %3: %4")
                         .arg(sheetName)
                         .arg(col)
                         .arg(row)
                         .arg(Cause(error)));
      }
    }
  }

  QString Path;
  TFileCommit File;
  lxw_workbook* Book = nullptr;
};

}  // namespace

void SaveWorkbook(const QString& path, const std::vector<TWorkbookSheet>& sheets) {
  // The library prints numbers with printf, which follows the process locale.
  const TCLocaleScope cLocale;
  TProgress progress;
  TWorkbookFile workbook(path);
  for (const TWorkbookSheet& sheet : sheets) workbook.AddSheet(sheet, progress);
  workbook.Commit(progress);
}
