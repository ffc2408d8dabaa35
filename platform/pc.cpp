#include "platform/pc.h"

#include <algorithm>
#include <variant>

#include "platform/shell.h"
#include "platform/tick_clock.h"

namespace platform {

namespace {
constexpr int kExtraPassesPerRefresh = 3;
// How far ahead a question of the clock is answered before the PC model wakes to ask
// it again: ten seconds.
constexpr int kClockStepsLookedAhead = 182;
}  // namespace

Pc::Pc(Host& host, FileSystem& fileSystem, std::ostream& console, PcSettings settings)
    : host_(host),
      video_(console),
      mouse_(settings.mouseInstalled),
      files_(fileSystem),
      settings_(std::move(settings)),
      timer_(host.NowMicros()) {}

void Pc::Service() {
  std::int64_t refresh = timer_.RefreshAt(host_.NowMicros());
  if (refresh == refresh_) return;
  refresh_ = refresh;
  StartRefresh();
}

void Pc::StartRefresh() {
  emptyKeyPolls_ = 0;
  mouseReads_ = 0;
  extraPasses_ = 0;
  retraceTaken_ = false;
  Present();
  events_.clear();
  host_.PollEvents(events_);
  if (!events_.empty()) passWatch_.Stir();
  for (const InputEvent& event : events_) Deliver(event);
}

void Pc::Present() {
  presentedWrites_ = video_.WriteCount();
  presentedCursorShown_ = mouse_.CursorShown();
  presentedPointerXPx_ = mouse_.PointerXPx();
  presentedPointerYPx_ = mouse_.PointerYPx();
  presentedTitleNotice_ = titleNotice_;
  host_.Present(Frame{video_, presentedCursorShown_, presentedPointerXPx_, presentedPointerYPx_,
                      presentedTitleNotice_});
}

void Pc::SetTitleNotice(std::string_view notice) { titleNotice_ = notice; }

void Pc::PresentWhatChanged() {
  bool sameCursor = mouse_.CursorShown() == presentedCursorShown_ &&
                    mouse_.PointerXPx() == presentedPointerXPx_ &&
                    mouse_.PointerYPx() == presentedPointerYPx_;
  if (video_.WriteCount() != presentedWrites_ || !sameCursor || titleNotice_ != presentedTitleNotice_)
    Present();
}

void Pc::SleepToNextRefresh() {
  PresentWhatChanged();
  host_.SleepUntilMicros(timer_.StartOf(refresh_ + 1));
  Service();
}

void Pc::Pace() {
  PassWatch::Verdict pass = passWatch_.EndPass(video_, mouse_, mouseRegs_, keyboard_, closeRequested_);
  if (pass.settled) {
    SleepUntilSomethingCanChange(pass.clockChangesAtMicros);
  } else {
    SleepToNextRefresh();
  }
}

void Pc::PollPace() {
  PassWatch::Verdict pass = passWatch_.EndPass(video_, mouse_, mouseRegs_, keyboard_, closeRequested_);
  if (pass.settled) {
    SleepUntilSomethingCanChange(pass.clockChangesAtMicros);
  } else if (pass.ClockRead() && extraPasses_ < kExtraPassesPerRefresh) {
    ++extraPasses_;
  } else {
    SleepToNextRefresh();
  }
}

// A settled pass would be run again unchanged at every refresh until then; what the
// program sees at the refresh it wakes at is what it would have seen there.
void Pc::SleepUntilSomethingCanChange(std::int64_t clockChangesAtMicros) {
  if (settings_.pacing == Pacing::EveryRefresh) {
    SleepToNextRefresh();
    return;
  }
  std::int64_t until = std::min(wakeUpAtMicros_, clockChangesAtMicros);
  if (until != Host::kNoDeadline) until = timer_.FirstStartFrom(until);
  PresentWhatChanged();
  host_.WaitForInputUntilMicros(until);
  // Input that comes within the refresh already served is taken at the next one, as
  // it would have been.
  if (timer_.RefreshAt(host_.NowMicros()) == refresh_) host_.SleepUntilMicros(timer_.StartOf(refresh_ + 1));
  Service();
}

void Pc::Deliver(const InputEvent& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    keyboard_.Push(*key);
  } else if (const auto* release = std::get_if<KeyReleaseEvent>(&event)) {
    keyboard_.Release(release->physicalKey);
  } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    mouse_.MoveTo(pointer->xPx, pointer->yPx);
  } else if (const auto* button = std::get_if<ButtonEvent>(&event)) {
    mouse_.SetButton(button->button, button->down);
  } else {
    closeRequested_ = true;
  }
}

void Pc::WaitVerticalRetrace() {
  Service();
  // The wait returns at once inside the retrace interval, but a pass of the program
  // outlasts that interval, so one interval lets one wait through.
  if (retraceTaken_ || !timer_.InRetrace(host_.NowMicros())) Pace();
  retraceTaken_ = true;
}

std::string Pc::PollKey() {
  Service();
  if (!keyboard_.HasKey()) {
    if (emptyKeyPolls_ > 0) PollPace();
    if (!keyboard_.HasKey()) ++emptyKeyPolls_;
  }
  return keyboard_.Poll();
}

void Pc::WaitForKeyOrClose() {
  while (PollKey().empty() && !closeRequested_) {
  }
}

void Pc::WaitForButtonsUp() {
  do {
    MouseCall(mouse_function::kReadState);
  } while (mouseRegs_.bx != 0 && !closeRequested_);
}

void Pc::MouseCall(int function) {
  mouseRegs_.ax = static_cast<std::int16_t>(function);
  if (function == mouse_function::kReadState) {
    Service();
    if (mouseReads_ > 0) PollPace();
    ++mouseReads_;
  }
  mouse_.Call(mouseRegs_);
}

float Pc::SecondsSinceMidnight() {
  Service();
  std::int64_t now = host_.NowMicros();
  passWatch_.ClockRead(TickClock::TicksSinceMidnight(now), TickClock::NextStepMicros(now));
  return TickClock::SecondsSinceMidnight(now);
}

std::optional<float> Pc::SecondsSinceMidnightOnceDue(const std::function<bool(float)>& due) {
  Service();
  std::int64_t now = host_.NowMicros();
  float seconds = TickClock::SecondsSinceMidnight(now);
  if (due(seconds)) {
    passWatch_.ClockRead(TickClock::TicksSinceMidnight(now), TickClock::NextStepMicros(now));
    // What the program does with the time is its own: the pass is not settled.
    passWatch_.Stir();
    return seconds;
  }
  passWatch_.ClockLookedAt(TickClock::FirstStepWhereMicros(now, due, kClockStepsLookedAhead));
  return std::nullopt;
}

void Pc::RequestWakeUpWithinMicros(std::int64_t micros) {
  wakeUpAtMicros_ = std::min(wakeUpAtMicros_, host_.NowMicros() + std::max<std::int64_t>(micros, 0));
}

bool Pc::TakeDueWakeUp() {
  Service();
  if (host_.NowMicros() < wakeUpAtMicros_) return false;
  wakeUpAtMicros_ = Host::kNoDeadline;
  passWatch_.Stir();
  return true;
}

void Pc::RunShellCommand(std::string_view commandLine) {
  passWatch_.Stir();
  Shell shell(*this, settings_.comspec);
  shell.Run(commandLine);
}

}  // namespace platform
