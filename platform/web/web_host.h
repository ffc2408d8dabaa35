#pragma once

#include <cstdint>
#include <vector>

#include "platform/frame_picture.h"
#include "platform/host.h"

namespace platform::web {

// The web page: the picture in its canvas (#screen), the keys and the pointer over it,
// the page's clock, and waits that are promises which input or a timer resolves, so
// that a program that only waits costs the browser nothing.
class WebHost final : public Host {
 public:
  WebHost();
  // The page's input goes to the next editor it starts.
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Listens to the canvas; HostOpenFailed when the page has none.
  void Open() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  std::int64_t NowMicros() override;
  void SleepUntilMicros(std::int64_t micros) override;
  void WaitForInputUntilMicros(std::int64_t micros) override;
  void Present(const Frame& frame) override;

  // For the page's input callbacks.
  void Arrive(const InputEvent& event);
  void MovePointer(double clientX, double clientY);

 private:
  // HostStopped when the page asked the editor to end.
  void EndIfStopped();

  std::vector<InputEvent> arrived_;
  // Microseconds since midnight when the page's clock read 0.
  std::int64_t midnightOffsetMicros_;
  Picture drawn_;
  std::vector<std::uint8_t> drawnRgba_;
  std::vector<std::uint8_t> shownRgba_;
};

}  // namespace platform::web
