#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Pc;

// The command shell. With an interpreter named, that program runs the command line
// after "/C", with no other shell in between; without one, a built-in interpreter
// runs the two command lines the program issues: COPY a b, and TYPE f |MORE.
class Shell {
 public:
  static constexpr std::size_t kMaxCommandLine = 124;

  Shell(Pc& pc, std::string comspec) : pc_(pc), comspec_(std::move(comspec)) {}

  void Run(std::string_view commandLine);

 private:
  void RunInterpreter(std::string_view commandLine);
  void RunBuiltIn(std::string_view commandLine);
  void Copy(const std::vector<std::string>& words);
  void Type(const std::vector<std::string>& words, bool paged);
  std::vector<std::string> ReadLines(const std::string& name, bool& found);

  Pc& pc_;
  std::string comspec_;
};

}  // namespace platform
