#include "editor/painting_journal.h"

#include <vector>

namespace editor {

namespace {

// More editors than this at once on one folder is no way of working anyone has.
constexpr int kMostJournals = 99;

std::vector<data::CellChange> ChangesFrom(const data::RoomGrid& from, const data::RoomGrid& to) {
  std::vector<data::CellChange> changes;
  for (std::size_t cell = 0; cell < to.Cells().size(); ++cell) {
    if (from.Cells()[cell] != to.Cells()[cell])
      changes.push_back({static_cast<std::uint8_t>(cell), to.Cells()[cell]});
  }
  return changes;
}

}  // namespace

std::string PaintingJournal::Path() const {
  return place_.folder->HostPath() + "/" +
         (name_.empty() ? data::JournalNameFor(place_.roomFilePath) : name_);
}

void PaintingJournal::Tell(const std::string& what) {
  if (!place_.terminal) return;
  *place_.terminal << "zuzareve: the recovery journal " << Path() << " " << what << "\n";
  place_.terminal->flush();
}

void PaintingJournal::Lost(const platform::RunTimeError& failure) {
  unsyncedSinceMicros_.reset();
  if (!kept_) return;
  kept_ = false;
  lossTold_ = true;
  Tell("cannot be written (" + failure.Explanation() + "); painting is not kept until it can be");
}

// The first journal of this folder that no other running editor holds and that holds
// no painting: one that does was left by an editor killed since this start, for the
// next start to bring back. One that cannot be written is passed over; when none can
// be, the first one's failure tells why.
void PaintingJournal::Claim() {
  std::optional<platform::RunTimeError> firstFailure;
  for (int number = 1; number <= kMostJournals; ++number) {
    std::string name = data::JournalNameFor(place_.roomFilePath, number);
    try {
      place_.folder->Open(name, platform::FileAccess::ReadWrite, true);
      std::unique_ptr<platform::FileHold> hold = place_.folder->TryHold(name);
      if (!hold) continue;
      std::unique_ptr<platform::OsFile> file =
          place_.folder->Open(name, platform::FileAccess::ReadWrite, false);
      if (!file || file->Length() > 0) continue;
      name_ = name;
      hold_ = std::move(hold);
      file_ = std::move(file);
      lengthBytes_ = 0;
      return;
    } catch (const platform::RunTimeError& failure) {
      if (!firstFailure) firstFailure = failure;
    }
  }
  throw firstFailure.value_or(platform::RunTimeError(platform::ErrorCode::TooManyFiles));
}

bool PaintingJournal::Claimed() {
  if (file_) return true;
  if (place_.folder == nullptr) return false;
  try {
    Claim();
  } catch (const platform::RunTimeError& failure) {
    Lost(failure);
  }
  return file_ != nullptr;
}

bool PaintingJournal::Adopt(std::string name, std::unique_ptr<platform::FileHold> hold,
                            const data::JournalContent& found) {
  try {
    file_ = place_.folder->Open(name, platform::FileAccess::ReadWrite, false);
    if (!file_) return false;
    lengthBytes_ = found.changeRecords > 0 ? found.wholeBytes : 0;
    room_ = found.start.room;
    base_ = found.start.base;
    cells_ = found.cells;
    // A torn tail would hide every record written after it.
    if (file_->Length() != lengthBytes_) {
      file_->Truncate(lengthBytes_);
      file_->Sync();
    }
  } catch (const platform::RunTimeError&) {
    file_.reset();
    lengthBytes_ = 0;
    return false;
  }
  name_ = std::move(name);
  hold_ = std::move(hold);
  return true;
}

void PaintingJournal::Keep(int room, const data::RoomGrid& base, const data::RoomGrid& onScreen) {
  if (!Claimed()) return;
  try {
    std::vector<data::CellChange> changes = ChangesFrom(lengthBytes_ == 0 ? base : cells_, onScreen);
    if (!changes.empty()) Append(room, base, changes);
    file_->Sync();
  } catch (const platform::RunTimeError& failure) {
    Lost(failure);
  }
}

void PaintingJournal::Append(int room, const data::RoomGrid& base,
                             std::span<const data::CellChange> changes) {
  std::vector<std::uint8_t> bytes = lengthBytes_ == 0
                                        ? data::StartRecordBytes({place_.roomFilePath, room, base}, changes)
                                        : data::ChangeRecordBytes(changes);
  if (file_->WriteAt(lengthBytes_, bytes) < bytes.size()) platform::Raise(platform::ErrorCode::DiskFull);
  if (lengthBytes_ == 0) {
    room_ = room;
    base_ = base;
    cells_ = base;
  }
  for (const data::CellChange& change : changes) cells_.Cells()[change.cell] = change.code;
  lengthBytes_ += bytes.size();
}

void PaintingJournal::Record(int room, const data::RoomGrid& base, std::span<const data::CellChange> changes,
                             std::int64_t nowMicros) {
  if (changes.empty() || !kept_ || !Claimed()) return;
  try {
    Append(room, base, changes);
  } catch (const platform::RunTimeError& failure) {
    Lost(failure);
    return;
  }
  if (!unsyncedSinceMicros_) unsyncedSinceMicros_ = nowMicros;
}

// What the journal lacks of the screen goes after its whole records as one change; a
// journal of another room or of a room file saved since begins anew.
void PaintingJournal::Rewrite(int room, const data::RoomGrid& base, const data::RoomGrid& onScreen) {
  if (!Claimed()) return;
  try {
    if (lengthBytes_ > 0 && (room_ != room || base_.Cells() != base.Cells())) {
      file_->Truncate(0);
      lengthBytes_ = 0;
    }
    std::vector<data::CellChange> changes = ChangesFrom(lengthBytes_ == 0 ? base : cells_, onScreen);
    if (!changes.empty()) Append(room, base, changes);
    file_->Sync();
  } catch (const platform::RunTimeError&) {
    return;
  }
  kept_ = true;
  unsyncedSinceMicros_.reset();
  if (lossTold_) Tell("is written again; painting is kept");
  lossTold_ = false;
}

void PaintingJournal::EndStroke(int room, const data::RoomGrid& base, const data::RoomGrid& onScreen) {
  if (kept_) {
    Sync();
  } else {
    Rewrite(room, base, onScreen);
  }
}

void PaintingJournal::Empty() {
  if (!file_) {
    // Nothing was written; nothing unsaved is left to keep.
    kept_ = true;
    return;
  }
  try {
    if (lengthBytes_ > 0) {
      file_->Truncate(0);
      lengthBytes_ = 0;
      // A dropped painting must not come back after a power cut.
      file_->Sync();
    }
  } catch (const platform::RunTimeError& failure) {
    Lost(failure);
    return;
  }
  unsyncedSinceMicros_.reset();
  kept_ = true;
}

void PaintingJournal::Sync() {
  if (!file_ || !unsyncedSinceMicros_) return;
  try {
    file_->Sync();
    unsyncedSinceMicros_.reset();
  } catch (const platform::RunTimeError& failure) {
    Lost(failure);
  }
}

void PaintingJournal::SyncIfDue(std::int64_t nowMicros) {
  if (std::optional<std::int64_t> due = SyncDueMicros(); due && nowMicros >= *due) Sync();
}

std::optional<std::int64_t> PaintingJournal::SyncDueMicros() const {
  if (!unsyncedSinceMicros_) return std::nullopt;
  return *unsyncedSinceMicros_ + kSyncWithinMicros;
}

}  // namespace editor
