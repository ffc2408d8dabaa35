#pragma once

#include <memory>
#include <set>
#include <string>

namespace platform {

// A hold on one file that only one running program has at a time, however many open
// it: the editor that holds a recovery journal is the only one that reads it back,
// empties it or writes it. The hold ends with the program, however it ends, so a
// killed editor's journal is free for the next start.
class FileHold {
 public:
  virtual ~FileHold() = default;
};

// Holds among the runs of one program on a folder only it sees (a folder in memory, a
// web page's storage): the names held, which a hold leaves when it ends. Each hold must
// end before its HeldNames does.
class HeldNames {
 public:
  // nullptr while another hold has the name.
  std::unique_ptr<FileHold> TryHold(const std::string& name);

 private:
  std::set<std::string> held_;
};

// The hold on the file at this path of the host; nullptr while another program holds
// it, or when the file is no longer at its path by the time the hold is taken.
// A file that cannot be opened raises the run-time error of the host's error.
std::unique_ptr<FileHold> TryHoldFile(const std::string& path);

}  // namespace platform
