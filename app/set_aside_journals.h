#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/pc.h"

namespace app {

// The journals of a room file set aside in the state folder beside its own, each once:
// NAME.KIND-N.journal, of the kinds "changed", "damaged" and "unemptied" (the copy of
// a journal that could not be emptied, which tells later starts to leave it alone).
class SetAsideJournals {
 public:
  static constexpr std::string_view kLeftAlone = "unemptied";

  SetAsideJournals(platform::FileSystem& folder, std::string roomFile, platform::Pc& pc)
      : folder_(folder), roomFile_(std::move(roomFile)), pc_(pc) {}

  // The journal under the first free name of its kind, once: a journal that could not
  // be removed after an earlier start set it aside is not copied again, and that start
  // said so. Gives where it went, or nothing when there is nothing new to say.
  std::optional<std::string> SetAside(const std::string& name, std::string_view kind,
                                      const std::vector<std::uint8_t>& bytes);
  // A copy of these bytes of that kind is there already.
  bool CopyOf(const std::vector<std::uint8_t>& bytes, std::string_view kind);
  // The first name of that kind that is free.
  std::string FreeName(std::string_view kind);

 private:
  std::string NameOf(std::string_view kind, int n) const;

  platform::FileSystem& folder_;
  std::string roomFile_;
  platform::Pc& pc_;
};

}  // namespace app
