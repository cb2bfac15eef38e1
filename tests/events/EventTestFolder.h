/*
 * Gives each test its own scratch folder under the system temp directory, named after suite, test
 * and process, created empty and deleted with the object.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder per test for the fixture files it writes, removed afterwards.
class TEventTestFolder {
 public:
  TEventTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps concurrent runs of one test apart.
    path_ = std::filesystem::temp_directory_path() /
            (std::string("murovan_events_") + info->test_suite_name() + "_" + info->name() + "_" +
             std::to_string(getpid()));
    // Clearing first drops leftovers of an earlier run.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TEventTestFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
