/*
 * Keeps holds as names in a set shared by reference: TryHold refuses a name already there, and the
 * hold it returns adds its name when made and erases it when destroyed.
 */
#include "platform/file_hold.h"

namespace platform {

namespace {

class HeldName final : public FileHold {
 public:
  HeldName(std::set<std::string>& held, std::string name) : held_(held), name_(std::move(name)) {
    held_.insert(name_);
  }
  ~HeldName() override { held_.erase(name_); }
  HeldName(const HeldName&) = delete;
  HeldName& operator=(const HeldName&) = delete;

 private:
  std::set<std::string>& held_;
  std::string name_;
};

}  // namespace

std::unique_ptr<FileHold> HeldNames::TryHold(const std::string& name) {
  if (held_.contains(name)) return nullptr;
  return std::make_unique<HeldName>(held_, name);
}

}  // namespace platform
