#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "data/recovery_journal.h"
#include "platform/file_system.h"

namespace editor {

// Where the journal of this game folder is kept, and where to say that it cannot be.
struct JournalPlace {
  // The state folder; none when there is no place for journals.
  platform::FileSystem* folder = nullptr;
  std::string fileName;
  std::string roomFilePath;
  // The terminal the program was started from.
  std::ostream* terminal = nullptr;
};

// The recovery journal of the room on the screen as the editor writes it: every
// change goes to the file at once with one write, so a killed program loses nothing;
// what was written is put on the disk when a stroke ends and at most a second after
// the last change, so a power cut loses at most that second. The journal never stops
// the editor: when it cannot be written, that is said once and painting goes on.
class PaintingJournal {
 public:
  static constexpr std::int64_t kSyncWithinMicros = 1'000'000;

  PaintingJournal() = default;
  explicit PaintingJournal(JournalPlace place) : place_(std::move(place)) {}

  // A change to the room; the first one after the journal was emptied begins it with
  // the room as the room file holds it.
  void Record(int room, const data::RoomGrid& base, std::span<const data::CellChange> changes,
              std::int64_t nowMicros);
  // Nothing is unsaved: the room was saved, its changes dropped, or undone.
  void Empty();
  // Puts what was written on the disk.
  void Sync();
  // The same when the oldest change not on the disk is a second old.
  void SyncIfDue(std::int64_t nowMicros);
  // When the next sync is due, while a change is not on the disk.
  std::optional<std::int64_t> SyncDueMicros() const;
  // Goes on with a journal found at the start, after its whole records.
  void Resume(std::size_t wholeBytes);
  // The journal holds unsaved painting that the next start brings back.
  bool HoldsPainting() const { return file_ != nullptr && lengthBytes_ > 0; }

 private:
  bool Opened();
  void Append(const std::vector<std::uint8_t>& bytes);
  void GiveUp(const char* what);

  JournalPlace place_;
  std::unique_ptr<platform::OsFile> file_;
  std::uint64_t lengthBytes_ = 0;
  std::optional<std::int64_t> unsyncedSinceMicros_;
  bool givenUp_ = false;
};

}  // namespace editor
