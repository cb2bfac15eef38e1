#pragma once

#include "app/Windows.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/ui/IRForm.h"
#include "support/ScriptedDialogs.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

// The program's windows for one test, with the locomotion window at hand, a
// folder for fixture recordings and every dialog scripted.
class TIRFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateWindows();
    form = IRForm;
  }
  void TearDown() override { DestroyWindows(); }

  QString Write(const std::string& name, const TIraFixture& fixture) {
    const std::string path = folder.Path(name);
    fixture.Write(path);
    return QString::fromStdString(path);
  }

  TIRForm* form = nullptr;
  TIrTestFolder folder;
  TScriptedDialogs dialogs;
};
