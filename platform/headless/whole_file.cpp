/*
 * Lets a callback fill a stream and keeps the result only if the callback, the flush and the close
 * all succeed. The bytes go to the path with ".partial" added, which is then renamed to the path,
 * or removed on failure.
 */
#include "platform/headless/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace platform::headless {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::string WritingPlace(const std::string& path) {
  struct stat info {};
  // Renaming onto a device would put a plain file in its place. A path that does not exist yet
  // fails stat and gets the partial name.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return path;
  return path + ".partial";
}

// Every write went through the stream; the flush and the close say whether they all
// reached the file.
bool Closed(OpenFile file, std::string& error) {
  bool written = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
  // Saved now, because fclose may change errno.
  int flushError = errno;
  if (std::fclose(file.release()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!written) error = std::strerror(flushError);
  return written;
}

}  // namespace

bool WriteWholeFile(const std::string& path,
                    const std::function<bool(std::FILE*, std::string& error)>& writer, std::string& error) {
  std::string place = WritingPlace(path);
  OpenFile file(std::fopen(place.c_str(), "wb"));
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  bool written = writer(file.get(), error);
  // Closed stands first so that the stream is closed even when the writer failed.
  written = Closed(std::move(file), error) && written;
  if (written && place != path && std::rename(place.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    written = false;
  }
  if (!written && place != path) std::remove(place.c_str());
  return written;
}

}  // namespace platform::headless
