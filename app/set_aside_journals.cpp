/*
 * Moves a journal out of the way by writing its bytes under a numbered name and then removing the
 * original. SetAside first asks CopyOf whether the same bytes are already kept, and takes a new
 * name from FreeName only if they are not. Both count up from 1 over a fresh folder listing.
 */
#include "app/set_aside_journals.h"

#include <algorithm>

#include "data/recovery_journal.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

constexpr int kMostSetAside = 999;

}  // namespace

std::string SetAsideJournals::NameOf(std::string_view kind, int n) const {
  return data::JournalStem(roomFile_) + "." + std::string(kind) + "-" + std::to_string(n) + ".journal";
}

std::string SetAsideJournals::FreeName(std::string_view kind) {
  std::vector<std::string> names = folder_.List();
  for (int n = 1; n <= kMostSetAside; ++n) {
    std::string aside = NameOf(kind, n);
    if (std::find(names.begin(), names.end(), aside) == names.end()) return aside;
  }
  platform::Raise(platform::ErrorCode::TooManyFiles);
}

bool SetAsideJournals::CopyOf(const std::vector<std::uint8_t>& bytes, std::string_view kind) {
  std::vector<std::string> names = folder_.List();
  for (int n = 1; n <= kMostSetAside; ++n) {
    std::string aside = NameOf(kind, n);
    // The first free number ends the search: with 1 and 3 present, 3 is not compared.
    if (std::find(names.begin(), names.end(), aside) == names.end()) return false;
    if (platform::ReadAll(folder_, aside) == bytes) return true;
  }
  return false;
}

std::optional<std::string> SetAsideJournals::SetAside(const std::string& name, std::string_view kind,
                                                      const std::vector<std::uint8_t>& bytes) {
  bool copied = !CopyOf(bytes, kind);
  std::string aside = copied ? FreeName(kind) : "";
  // Written before the removal, so if this throws, the journal still stands under its own name.
  if (copied) folder_.Replace(aside, bytes);
  try {
    folder_.Remove(name);
  } catch (const platform::RunTimeError& failure) {
    // The copy is an earlier one, so the failed removal goes unmentioned.
    if (!copied) return std::nullopt;
    pc_.PrintLine("The recovery journal " + folder_.HostPath() + "/" + name + " cannot be removed (" +
                  failure.Explanation() + "); it is left alone");
  }
  if (!copied) return std::nullopt;
  return folder_.HostPath() + "/" + aside;
}

}  // namespace app
