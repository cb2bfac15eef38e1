#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder for the fixture files of one test, removed afterwards.
class TIrTestFolder {
 public:
  TIrTestFolder() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("murovan-ir-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~TIrTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};
