// A fresh temporary folder for one test, removed afterwards; set as the data folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "barsmith/movie/st_base.h"

namespace barsmith {

// Create it inside a running test, whose name goes into the path along with the process id, so
// test processes running side by side do not meet. Use one per test: a second would get the same
// path and empty the first.
class TestFolder {
 public:
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("bs_app_" + std::to_string(::getpid()) + "_" + info->name());
    // Clears what an earlier run with the same process id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    StBase::SetFolders(path_.string(), path_.string());
  }
  ~TestFolder() { std::filesystem::remove_all(path_); }
  // Ends with a slash because LoadTemplate appends the title directly.
  std::string Dir() const { return path_.string() + "/"; }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(path_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace barsmith
