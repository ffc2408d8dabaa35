#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zoba {

struct DemoFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// The six files of the demo game folder, made from the sources compiled in from assets/;
// the same bytes on every run.
std::vector<DemoFile> BuildDemoFolder();

}  // namespace zoba
