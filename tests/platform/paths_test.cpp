/*
 * Tests BaseNameOf, which strips only an extension on the last path component. It also tests
 * SiblingFile, which finds the file with a given base name and an extension matched without regard
 * to case.
 */
#include "platform/Paths.h"

#include "fixtures/Bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Paths, BaseNameCutsOnlyTheLastComponentsExtension) {
  const struct {
    const char* path;
    const char* base;
  } cases[] = {
      {"/rec/RAT01.IRA", "/rec/RAT01"},
      {"/rec/rat01.piz", "/rec/rat01"},
      {"/rec/day.2/RAT01.ira", "/rec/day.2/RAT01"},
      {"/rec/day.2/RAT01", "/rec/day.2/RAT01"},
      {"/rec/M1.ODF.piz", "/rec/M1.ODF"},
      {"RAT01", "RAT01"},
      {"/rec/.rat01", "/rec/.rat01"},
      {"/rec/.rat01.ira", "/rec/.rat01"},
  };
  // A dot in a folder name, or a leading dot on its own, is kept: "/rec/.rat01" stays whole, while
  // "/rec/.rat01.ira" loses ".ira".
  for (const auto& c : cases) EXPECT_EQ(BaseNameOf(c.path), c.base) << c.path;
}

TEST(Paths, SiblingsAreFoundWithTheExtensionMatchedIgnoringCase) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  WriteFileBytes((folder + "RAT01.IRA").toStdString(), {});
  WriteFileBytes((folder + "RAT01.piz").toStdString(), {});
  WriteFileBytes((folder + "rat01.psf").toStdString(), {});

  EXPECT_EQ(SiblingFile(folder + "RAT01", ".ira"), folder + "RAT01.IRA");
  EXPECT_EQ(SiblingFile(folder + "RAT01", ".piz"), folder + "RAT01.piz");
  // The name itself keeps its case: rat01.psf is another recording's file.
  EXPECT_EQ(SiblingFile(folder + "RAT01", ".psf"), folder + "RAT01.psf");
  // When no file matches, the result is the base name joined to the extension exactly as given.
  EXPECT_EQ(SiblingFile(folder + "RAT02", ".ira"), folder + "RAT02.ira");
}
