/*
 * Files are served from whole copies in memory. The first use of a name fetches the file through
 * the page script, open files then read and change the kept bytes, and landing writes the whole
 * copy back if it is marked as changed. The asynchronous scripts suspend the program until the
 * page's promise settles, so the calls look synchronous to their callers. An open file holds only
 * its name and looks the bytes up at each access, so it notices a removal or a replacement made
 * through the folder.
 */
#include "platform/web/page_folder.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "platform/run_time_error.h"

namespace platform::web {

namespace {

// This value lies among the negative answers that carry error numbers, so it has to be tested
// before them.
constexpr int kMissing = -1;

// Each call answers 0 (or a length) when it went well, kMissing for a file that is not
// there, and minus the program's error number when the browser refused it.
// clang-format off
EM_JS(char*, FolderPath, (int kind), {
  return allocateUTF8(Module.zzFolders[kind].path);
});

// Reading takes two calls, because the program must know the length before it can make room. The
// bytes wait in Module.zzReadBytes until TakeReadBytes fetches them, which has to happen before
// another read replaces them.
EM_ASYNC_JS(int, FolderRead, (int kind, const char* name), {
  try {
    const bytes = await Module.zzFolders[kind].read(UTF8ToString(name));
    if (bytes === null) return -1;
    Module.zzReadBytes = bytes;
    return bytes.length;
  } catch (failure) {
    return -(failure.errorNumber || 57);
  }
});

// The room at into must hold as many bytes as FolderRead answered. Dropping the reference
// afterwards lets the browser free its copy.
EM_JS(void, TakeReadBytes, (std::uint8_t* into), {
  HEAPU8.set(Module.zzReadBytes, into);
  Module.zzReadBytes = null;
});

EM_ASYNC_JS(int, FolderWrite, (int kind, const char* name, const std::uint8_t* bytes, int length), {
  try {
    // slice makes a copy, so the page's write does not depend on the program's memory staying as
    // it is while the promise is pending.
    await Module.zzFolders[kind].write(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
    return 0;
  } catch (failure) {
    return -(failure.errorNumber || 57);
  }
});

EM_ASYNC_JS(int, FolderRemove, (int kind, const char* name), {
  try {
    // A remove that resolves to a false value becomes kMissing, which Remove raises as
    // FileNotFound.
    return (await Module.zzFolders[kind].remove(UTF8ToString(name))) ? 0 : -1;
  } catch (failure) {
    return -(failure.errorNumber || 57);
  }
});

EM_ASYNC_JS(char*, FolderList, (int kind), {
  try {
    // The names cross as one string with a newline between them, and List splits it again.
    return allocateUTF8((await Module.zzFolders[kind].list()).join('\n'));
  } catch (failure) {
    return allocateUTF8("");
  }
});
// clang-format on

void RaiseRefusal(int answer) {
  // An answer of -1 is a missing file, -57 raises the error numbered 57, and zero or a length
  // passes through.
  if (answer == kMissing) Raise(ErrorCode::FileNotFound);
  if (answer < 0) Raise(static_cast<ErrorCode>(-answer));
}

// A string the page made for us, taken over and freed.
std::string Taken(char* text) {
  std::string taken(text);
  // allocateUTF8 takes its memory from malloc, so free is the matching release, once the text is
  // copied.
  std::free(text);
  return taken;
}

class PageFile final : public OsFile {
 public:
  PageFile(PageFolder& folder, std::string name) : folder_(folder), name_(std::move(name)) {}

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    const std::vector<std::uint8_t>& kept = Bytes();
    if (offset >= kept.size()) return 0;
    auto at = static_cast<std::size_t>(offset);
    // A read across the end is cut short: with 10 bytes kept, 4 asked for at offset 8 give 2.
    std::size_t count = std::min(bytes.size(), kept.size() - at);
    std::memcpy(bytes.data(), kept.data() + at, count);
    return count;
  }
  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    std::vector<std::uint8_t>& kept = Bytes();
    auto at = static_cast<std::size_t>(offset);
    // A write past the end fills the gap with zeros: 2 bytes at offset 6 of a 4-byte file make it
    // 8 long, with bytes 4 and 5 zero.
    if (kept.size() < at + bytes.size()) kept.resize(at + bytes.size());
    std::copy(bytes.begin(), bytes.end(), kept.begin() + static_cast<std::ptrdiff_t>(at));
    // This follows the copy, because under EveryWrite it sends the kept bytes to the page at once.
    folder_.Wrote(name_);
    return bytes.size();
  }
  std::uint64_t Length() override { return Bytes().size(); }
  void Truncate(std::uint64_t length) override {
    Bytes().resize(static_cast<std::size_t>(length));
    folder_.Wrote(name_);
  }
  void Sync() override {
    // Called for its check alone: a removed file raises here, before Land would make an empty
    // entry under its name.
    Bytes();
    folder_.Land(name_);
  }

 private:
  // A file removed from the folder while open is lost, as on a disk.
  std::vector<std::uint8_t>& Bytes() {
    std::vector<std::uint8_t>* kept = folder_.Kept(name_);
    if (kept == nullptr) Raise(ErrorCode::DeviceIoError);
    return *kept;
  }

  // A reference, so the folder must outlive the files opened from it.
  PageFolder& folder_;
  std::string name_;
};

}  // namespace

PageFolder::PageFolder(PageFolderKind kind, Landing landing)
    : kind_(static_cast<int>(kind)), landing_(landing), path_(Taken(FolderPath(kind_))) {}

PageFolder::KeptFile* PageFolder::Load(const std::string& name) {
  if (auto found = kept_.find(name); found != kept_.end()) return &found->second;
  int answer = FolderRead(kind_, name.c_str());
  if (answer == kMissing) return nullptr;
  RaiseRefusal(answer);
  // The entry is made only after the read succeeded. A missing or refused file leaves nothing
  // behind, and the page is asked again next time.
  KeptFile& file = kept_[name];
  file.bytes.resize(static_cast<std::size_t>(answer));
  TakeReadBytes(file.bytes.data());
  return &file;
}

std::unique_ptr<OsFile> PageFolder::Open(const std::string& name, FileAccess, bool create) {
  if (Load(name) == nullptr) {
    if (!create) return nullptr;
    // Marked although it is empty, so that a new file reaches the page even if nothing is ever
    // written to it before a Sync.
    kept_[name].unlanded = true;
    if (landing_ == Landing::EveryWrite) Land(name);
  }
  return std::make_unique<PageFile>(*this, name);
}

void PageFolder::Replace(const std::string& name, std::span<const std::uint8_t> bytes) {
  // Replace lands at once under either Landing. If the page refuses, the new bytes stay kept and
  // marked, and a later Land tries again.
  kept_[name] = {{bytes.begin(), bytes.end()}, true};
  Land(name);
}

void PageFolder::Remove(const std::string& name) {
  kept_.erase(name);
  RaiseRefusal(FolderRemove(kind_, name.c_str()));
}

std::vector<std::string> PageFolder::List() {
  std::string names = Taken(FolderList(kind_));
  std::vector<std::string> listed;
  for (std::size_t start = 0; start < names.size();) {
    // Without a further newline, find gives npos and min turns it into the end of the string. For
    // "a\nbc" the names end at 1 and 4, and start then passes the size.
    std::size_t end = std::min(names.find('\n', start), names.size());
    listed.push_back(names.substr(start, end - start));
    start = end + 1;
  }
  return listed;
}

std::vector<std::uint8_t>* PageFolder::Kept(const std::string& name) {
  auto found = kept_.find(name);
  return found == kept_.end() ? nullptr : &found->second.bytes;
}

void PageFolder::Wrote(const std::string& name) {
  kept_[name].unlanded = true;
  if (landing_ == Landing::EveryWrite) Land(name);
}

void PageFolder::Land(const std::string& name) {
  KeptFile& file = kept_[name];
  if (!file.unlanded) return;
  RaiseRefusal(FolderWrite(kind_, name.c_str(), file.bytes.data(), static_cast<int>(file.bytes.size())));
  // Cleared only after the write succeeded, since RaiseRefusal leaves by an exception and the mark
  // must then remain.
  file.unlanded = false;
}

}  // namespace platform::web
