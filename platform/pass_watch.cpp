#include "platform/pass_watch.h"

namespace platform {

void PassWatch::ClockRead(std::int64_t ticks) {
  clockRead_ = true;
  if (ticks != lastTicks_) stirred_ = true;
  lastTicks_ = ticks;
}

PassWatch::Verdict PassWatch::EndPass(const Video& video, const MouseDriver& mouse, const MouseRegs& regs,
                                      const Keyboard& keyboard, bool closeRequested) {
  // Every comparison runs, so that each remembers this pass's end.
  bool changed = look_.Changed(video);
  std::uint64_t coloursAsked = video.TakeColoursAsked();
  changed = coloursAsked != coloursAsked_ || changed;
  changed = !(mouse == mouse_ && regs == regs_ && keyboard == keyboard_) || changed;
  changed = closeRequested != closeRequested_ || changed;
  Verdict verdict{!stirred_ && !changed, clockRead_};
  coloursAsked_ = coloursAsked;
  mouse_ = mouse;
  regs_ = regs;
  keyboard_ = keyboard;
  closeRequested_ = closeRequested;
  stirred_ = false;
  clockRead_ = false;
  return verdict;
}

}  // namespace platform
