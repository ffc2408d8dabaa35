#include "platform/pc.h"

#include <variant>

#include "platform/shell.h"
#include "platform/tick_clock.h"

namespace platform {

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
  retraceTaken_ = false;
  host_.Present(Frame{video_, mouse_.CursorShown(), mouse_.PointerXPx(), mouse_.PointerYPx()});
  events_.clear();
  host_.PollEvents(events_);
  for (const InputEvent& event : events_) Deliver(event);
}

void Pc::SleepToNextRefresh() {
  host_.SleepUntilMicros(timer_.StartOf(refresh_ + 1));
  Service();
}

void Pc::Deliver(const InputEvent& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    keyboard_.Push(*key);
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
  if (retraceTaken_ || !timer_.InRetrace(host_.NowMicros())) SleepToNextRefresh();
  retraceTaken_ = true;
}

std::string Pc::PollKey() {
  Service();
  if (!keyboard_.HasKey()) {
    if (emptyKeyPolls_ > 0) SleepToNextRefresh();
    if (!keyboard_.HasKey()) ++emptyKeyPolls_;
  }
  return keyboard_.Poll();
}

void Pc::MouseCall(int function) {
  mouseRegs_.ax = static_cast<std::int16_t>(function);
  if (function == mouse_function::kReadState) {
    Service();
    if (mouseReads_ > 0) SleepToNextRefresh();
    ++mouseReads_;
  }
  mouse_.Call(mouseRegs_);
}

float Pc::SecondsSinceMidnight() {
  Service();
  return TickClock::SecondsSinceMidnight(host_.NowMicros());
}

void Pc::RunShellCommand(std::string_view commandLine) {
  Shell shell(*this, settings_.comspec);
  shell.Run(commandLine);
}

}  // namespace platform
