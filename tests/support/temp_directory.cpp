/*
 * Gives a test a directory of its own under the system's temporary one and removes it with
 * everything in it when the object goes. Files are read and written whole and in binary mode, so
 * the bytes stay the same on systems that would translate line ends.
 */
#include "tests/support/temp_directory.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr int kAttempts = 100;

}  // namespace

// A name no other test holds, made on both systems alike: the first that was not there.
TempDirectory::TempDirectory() {
  std::random_device seed;
  std::mt19937_64 names(seed());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path candidate =
        std::filesystem::temp_directory_path() / ("zuzareve-test-" + std::to_string(names() % 1'000'000'000));
    // Creating is also the test whether the name is free: it gives false for a directory that is
    // already there, and the loop tries another name.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate.generic_string();
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

TempDirectory::~TempDirectory() {
  // With an error code remove_all reports failure without throwing, and an exception leaving a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::Write(const std::string& name, const std::string& bytes) const {
  WriteFile(PathOf(name), bytes);
}

void TempDirectory::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  Write(name, std::string(bytes.begin(), bytes.end()));
}

std::string TempDirectory::Read(const std::string& name) const { return ReadFile(PathOf(name)); }

// A file that cannot be opened reads as empty; Exists tells the two apart.
std::string TempDirectory::ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void TempDirectory::WriteFile(const std::string& path, const std::string& bytes) {
  // Old contents are dropped, and the temporary stream closes the file at the end of the
  // statement, so it can be read at once.
  std::ofstream(path, std::ios::binary) << bytes;
}

bool TempDirectory::Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

}  // namespace testing_support
