/*
 * Runs the program on virtual time from a parsed script: a sleep only moves nowMicros_ forward,
 * and the refresh that time falls in decides which actions are due. PollEvents hands over due
 * input and passes due shots to the handler, and Finish takes the shots that are left; both move
 * next_ along the same list. Present keeps a pointer to the video, not a copy, so the video has to
 * outlive the polls that follow.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/headless/png_writer.h"
#include "platform/headless/whole_file.h"
#include "platform/run_time_error.h"
#include "platform/video.h"

namespace platform::headless {

namespace {
constexpr int kScriptRanOut = 3;
}

HeadlessHost::HeadlessHost(PlayScript script, ShotHandler onShot)
    : script_(std::move(script)),
      onShot_(std::move(onShot)),
      timer_(script_.startMicros),
      nowMicros_(script_.startMicros) {}

void HeadlessHost::PollEvents(std::vector<InputEvent>& events) {
  std::int64_t refresh = Refresh();
  // Shots are taken of the frame shown at their refresh, before its input arrives.
  for (std::size_t i = next_; shown_ && i < script_.actions.size() && script_.actions[i].refresh <= refresh;
       ++i) {
    if (const auto* shot = std::get_if<ShotAction>(&script_.actions[i].action)) onShot_(shot->name, *shown_);
  }
  // Starts from the same next_ as the loop above and moves it past shots too, so a later poll does
  // not take them again.
  for (; next_ < script_.actions.size() && script_.actions[next_].refresh <= refresh; ++next_) {
    if (const auto* input = std::get_if<InputEvent>(&script_.actions[next_].action)) events.push_back(*input);
  }
}

void HeadlessHost::SleepUntilMicros(std::int64_t micros) {
  // The last refresh still runs in full: with lastRefresh 10, a sleep that ends before refresh 11
  // starts goes through, and one to that start or later stops the run.
  if (micros >= timer_.StartOf(script_.lastRefresh + 1)) {
    ranOut_ = true;
    throw HostStopped{kScriptRanOut};
  }
  if (micros > nowMicros_) nowMicros_ = micros;
}

void HeadlessHost::WaitForInputUntilMicros(std::int64_t micros) {
  // A shot does not cut the wait short, since the next poll takes it of the frame still shown.
  // With no input left, kNoDeadline reaches SleepUntilMicros unchanged and ends the run.
  for (std::size_t i = next_; i < script_.actions.size(); ++i) {
    if (std::holds_alternative<InputEvent>(script_.actions[i].action)) {
      micros = std::min(micros, timer_.StartOf(script_.actions[i].refresh));
      break;
    }
  }
  SleepUntilMicros(micros);
}

void HeadlessHost::Present(const Frame& frame) { shown_ = &frame.video; }

void HeadlessHost::Finish(const Video& video) {
  for (; next_ < script_.actions.size(); ++next_) {
    if (const auto* shot = std::get_if<ShotAction>(&script_.actions[next_].action))
      onShot_(shot->name, video);
  }
}

bool WriteShot(const std::string& name, const Video& video, std::string& error) {
  if (video.IsGraphics()) return WriteScreenPng(name + ".png", video, error);
  return WriteWholeFile(
      name + ".txt",
      [&video](std::FILE* file, std::string&) {
        for (int row = 1; row <= Video::kTextRows; ++row) {
          std::string line = std::string(video.TextRow(row)) + '\n';
          // The result is not checked here: a failed write marks the stream, and WriteWholeFile
          // looks at that mark before it keeps the file.
          std::fwrite(line.data(), 1, line.size(), file);
        }
        return true;
      },
      error);
}

}  // namespace platform::headless
