#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "data/recovery_journal.h"
#include "platform/file_system.h"
#include "platform/run_time_error.h"

namespace editor {

// Where the journals of this game folder are kept, and where to say that they cannot be.
struct JournalPlace {
  // The state folder; none when there is no place for journals.
  platform::FileSystem* folder = nullptr;
  std::string roomFilePath;
  // The terminal the program was started from.
  std::ostream* terminal = nullptr;
};

// The recovery journal of the room on the screen as the editor writes it: every
// change goes to the file at once with one write, so a killed program loses nothing;
// what was written is put on the disk when a stroke ends and at most a second after
// the last change, so a power cut loses at most that second. Each running editor
// writes a journal of its own, held for as long as it runs, so two editors on one
// folder never write, empty or bring back each other's painting. The journal never
// stops the editor: when it cannot be written, that is said and painting goes on
// unkept; each stroke's end tries again and writes what the screen holds.
class PaintingJournal {
 public:
  static constexpr std::int64_t kSyncWithinMicros = 1'000'000;

  PaintingJournal() = default;
  explicit PaintingJournal(JournalPlace place) : place_(std::move(place)) {}

  // Goes on with a journal this run took at the start: after the whole records of
  // the painting it brought back, or emptied when it holds none. False, and the
  // journal left as it is, when it cannot be written.
  bool Adopt(std::string name, std::unique_ptr<platform::FileHold> hold, const data::JournalContent& found);
  // All that the screen holds of the room goes into a journal of this run's own.
  void Keep(int room, const data::RoomGrid& base, const data::RoomGrid& onScreen);
  // A change to the room; the first one after the journal was emptied begins it with
  // the room as the room file holds it.
  void Record(int room, const data::RoomGrid& base, std::span<const data::CellChange> changes,
              std::int64_t nowMicros);
  // A stroke or an undo ended with the room so on the screen: it goes on the disk,
  // and a journal that could not be written is written anew from the screen.
  void EndStroke(int room, const data::RoomGrid& base, const data::RoomGrid& onScreen);
  // Nothing is unsaved: the room was saved, its changes dropped, or undone.
  void Empty();
  // Puts what was written on the disk.
  void Sync();
  // The same when the oldest change not on the disk is a second old.
  void SyncIfDue(std::int64_t nowMicros);
  // When the next sync is due, while a change is not on the disk.
  std::optional<std::int64_t> SyncDueMicros() const;
  // Everything unsaved on the screen is in the journal; false while it cannot be
  // written. Without a state folder nothing is promised.
  bool Keeping() const { return kept_; }
  // The journal holds the unsaved painting that the next start brings back.
  bool HoldsPainting() const { return kept_ && file_ != nullptr && lengthBytes_ > 0; }

 private:
  bool Claimed();
  void Claim();
  void Append(int room, const data::RoomGrid& base, std::span<const data::CellChange> changes);
  void Rewrite(int room, const data::RoomGrid& base, const data::RoomGrid& onScreen);
  void Lost(const platform::RunTimeError& failure);
  void Tell(const std::string& what);
  std::string Path() const;

  JournalPlace place_;
  std::string name_;
  std::unique_ptr<platform::FileHold> hold_;
  std::unique_ptr<platform::OsFile> file_;
  std::uint64_t lengthBytes_ = 0;
  // What the journal's whole records hold: the room, the cells it began from and the
  // cells they leave.
  int room_ = 0;
  data::RoomGrid base_;
  data::RoomGrid cells_;
  bool kept_ = true;
  bool lossTold_ = false;
  std::optional<std::int64_t> unsyncedSinceMicros_;
};

}  // namespace editor
