#pragma once

#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/EventFiles.h"
#include "platform/StringGrid.h"
#include "sleep/TestFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TRow = std::vector<std::string>;

// The texts of a grid row: its first `cols` cells, or all of them.
inline TRow Row(const TStringGrid* grid, int row, int cols = -1) {
  TRow cells;
  for (int c = 0; c < (cols < 0 ? grid->ColCount() : cols); ++c) cells.push_back(grid->Cell(c, row));
  return cells;
}

// The windows as the entry creates them, event files written to a fresh
// folder and opened through the main window as a user does, the dialogs
// answered by script.
class TEventWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateWindows(); }
  void TearDown() override { DestroyWindows(); }

  QString Write(const std::string& name, const TEventFileFixture& f) {
    WriteEventFile(folder.File(name), f);
    return QString::fromStdString(folder.File(name));
  }
  void Open(const QString& path) {
    dialogs.AnswerFile(path);
    ClickAsUser(MainForm->FileOpenBitBtn);
  }
  QString Open(const std::string& name, const TEventFileFixture& f) {
    const QString path = Write(name, f);
    Open(path);
    return path;
  }

  TTestFolder folder;
  TScriptedDialogs dialogs;
};
