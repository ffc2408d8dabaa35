#pragma once

#include <cstdint>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"
#include "platform/video_look.h"

namespace platform {

// What the program did between two of its waits that could make its next pass differ:
// input arrived or was taken, the display looks different, the mouse driver or its
// registers changed, the clock was seen to move, it asked for other colours than the
// pass before (a colour drawn over itself shows nothing, but tells how far a colour cycle
// has come), a file or the shell was used. A pass that did none of these is settled: the next pass without
// input does exactly the same, so nothing can change before the next input event, or, where the pass read the
// clock, before what it saw of the clock can change.
class PassWatch {
 public:
  struct Verdict {
    bool settled;
    // When what the pass saw of the clock can first be different; no deadline when it
    // did not look.
    std::int64_t clockChangesAtMicros;
    bool ClockRead() const { return clockChangesAtMicros != Host::kNoDeadline; }
  };

  // Something happened that the state does not show: input delivered, a file used.
  void Stir() { stirred_ = true; }
  // The program read the clock's count, which moves next at that time.
  void ClockRead(std::int64_t ticks, std::int64_t nextStepMicros);
  // The program looked at the clock and was told only that nothing is due before that
  // time.
  void ClockLookedAt(std::int64_t dueMicros);
  // Ends the pass: what it did, measured from the end of the one before.
  Verdict EndPass(const Video& video, const MouseDriver& mouse, const MouseRegs& regs,
                  const Keyboard& keyboard, bool closeRequested);

 private:
  bool stirred_ = true;
  std::int64_t clockChangesAtMicros_ = Host::kNoDeadline;
  std::int64_t lastTicks_ = -1;
  VideoLook look_;
  std::uint64_t coloursAsked_ = 0;
  MouseDriver mouse_{false};
  MouseRegs regs_;
  Keyboard keyboard_;
  bool closeRequested_ = false;
};

}  // namespace platform
