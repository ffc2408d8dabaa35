#include "editor/painting_journal.h"

#include "platform/run_time_error.h"

namespace editor {

bool PaintingJournal::Opened() {
  if (file_) return true;
  if (givenUp_ || place_.folder == nullptr) return false;
  try {
    file_ = place_.folder->Open(place_.fileName, platform::FileAccess::ReadWrite, true);
    lengthBytes_ = file_->Length();
  } catch (const platform::RunTimeError& failure) {
    GiveUp(failure.what());
  }
  return file_ != nullptr;
}

void PaintingJournal::GiveUp(const char* what) {
  if (file_) {
    try {
      // What is left would bring back a painting the editor no longer keeps.
      file_->Truncate(0);
    } catch (const platform::RunTimeError&) {
    }
  }
  file_.reset();
  lengthBytes_ = 0;
  unsyncedSinceMicros_.reset();
  givenUp_ = true;
  if (place_.terminal) {
    *place_.terminal << "zuzareve: the recovery journal " << place_.folder->HostPath() << "/"
                     << place_.fileName << " cannot be written (" << what
                     << "); painting goes on without it\n";
    place_.terminal->flush();
  }
}

void PaintingJournal::Append(const std::vector<std::uint8_t>& bytes) {
  try {
    if (file_->WriteAt(lengthBytes_, bytes) < bytes.size()) platform::Raise(platform::ErrorCode::DiskFull);
    lengthBytes_ += bytes.size();
  } catch (const platform::RunTimeError& failure) {
    GiveUp(failure.what());
  }
}

void PaintingJournal::Record(int room, const data::RoomGrid& base, std::span<const data::CellChange> changes,
                             std::int64_t nowMicros) {
  if (changes.empty() || !Opened()) return;
  if (lengthBytes_ == 0) {
    Append(data::StartRecordBytes({place_.roomFilePath, room, base}, changes));
  } else {
    Append(data::ChangeRecordBytes(changes));
  }
  if (!unsyncedSinceMicros_) unsyncedSinceMicros_ = nowMicros;
}

void PaintingJournal::Empty() {
  if (!file_ || lengthBytes_ == 0) return;
  try {
    file_->Truncate(0);
    lengthBytes_ = 0;
    // A dropped painting must not come back after a power cut.
    file_->Sync();
    unsyncedSinceMicros_.reset();
  } catch (const platform::RunTimeError& failure) {
    GiveUp(failure.what());
  }
}

void PaintingJournal::Sync() {
  if (!file_ || !unsyncedSinceMicros_) return;
  try {
    file_->Sync();
    unsyncedSinceMicros_.reset();
  } catch (const platform::RunTimeError& failure) {
    GiveUp(failure.what());
  }
}

void PaintingJournal::SyncIfDue(std::int64_t nowMicros) {
  if (std::optional<std::int64_t> due = SyncDueMicros(); due && nowMicros >= *due) Sync();
}

std::optional<std::int64_t> PaintingJournal::SyncDueMicros() const {
  if (!unsyncedSinceMicros_) return std::nullopt;
  return *unsyncedSinceMicros_ + kSyncWithinMicros;
}

void PaintingJournal::Resume(std::size_t wholeBytes) {
  if (!Opened()) return;
  try {
    // A torn tail would hide every record written after it.
    if (file_->Length() != wholeBytes) {
      file_->Truncate(wholeBytes);
      file_->Sync();
    }
    lengthBytes_ = wholeBytes;
  } catch (const platform::RunTimeError& failure) {
    GiveUp(failure.what());
  }
}

}  // namespace editor
