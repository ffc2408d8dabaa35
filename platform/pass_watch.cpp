/*
 * Judges at the end of each pass whether it left everything as it was. During the pass, clock
 * looks and stirs collect in the members. EndPass compares the state with copies kept from the
 * pass before, then replaces the copies and clears what was collected.
 */
#include "platform/pass_watch.h"

#include <algorithm>

namespace platform {

void PassWatch::ClockRead(std::int64_t ticks, std::int64_t nextStepMicros) {
  ClockLookedAt(nextStepMicros);
  // Reading the same count again does not stir; the first read does, as no count was kept yet.
  if (ticks != lastTicks_) stirred_ = true;
  lastTicks_ = ticks;
}

void PassWatch::ClockLookedAt(std::int64_t dueMicros) {
  // Of several looks in one pass, the earliest deadline holds.
  clockChangesAtMicros_ = std::min(clockChangesAtMicros_, dueMicros);
}

PassWatch::Verdict PassWatch::EndPass(const Video& video, const MouseDriver& mouse, const MouseRegs& regs,
                                      const Keyboard& keyboard, bool closeRequested) {
  // Every comparison runs, so that each remembers this pass's end.
  bool changed = look_.Changed(video);
  std::uint64_t coloursAsked = video.TakeColoursAsked();
  changed = coloursAsked != coloursAsked_ || changed;
  changed = !(mouse == mouse_ && regs == regs_ && keyboard == keyboard_) || changed;
  changed = closeRequested != closeRequested_ || changed;
  Verdict verdict{!stirred_ && !changed, clockChangesAtMicros_};
  coloursAsked_ = coloursAsked;
  mouse_ = mouse;
  regs_ = regs;
  keyboard_ = keyboard;
  closeRequested_ = closeRequested;
  stirred_ = false;
  clockChangesAtMicros_ = Host::kNoDeadline;
  return verdict;
}

}  // namespace platform
