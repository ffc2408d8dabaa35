#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/refresh_timer.h"
#include "platform/video.h"

namespace platform {

struct PcSettings {
  bool mouseInstalled = true;
  // The command interpreter; empty runs the built-in one.
  std::string comspec;
};

// The PC the program expects: its services, paced by the host's refresh. Each service
// that looks at the outside world first lets a due refresh happen: the frame is
// presented and the input that arrived is taken into the keyboard buffer and the mouse.
class Pc {
 public:
  Pc(Host& host, FileSystem& fileSystem, std::ostream& console, PcSettings settings);

  Video& Display() { return video_; }
  const Video& Display() const { return video_; }
  Files& Disk() { return files_; }
  MouseRegs& Registers() { return mouseRegs_; }
  const MouseDriver& Mouse() const { return mouse_; }

  // Display and console.
  void SetTextScreen() { video_.SetTextScreen(); }
  bool SetGraphicsMode(ScreenMode mode) { return video_.SetGraphicsMode(mode); }
  void SetCursor(int row, int column) { video_.SetCursor(row, column); }
  void PrintLine(std::string_view text) { video_.PrintLine(text); }
  void WaitVerticalRetrace();

  // Keyboard.
  std::string PollKey();
  void FlushKeyboard() { keyboard_.Flush(); }

  // Mouse driver, interrupt 0x33: function fn with the registers of Registers().
  void MouseCall(int function);

  // Clock.
  float SecondsSinceMidnight();

  // Command shell.
  void RunShellCommand(std::string_view commandLine);

  // The user asked to close the program (the window's close button). It stays asked
  // until a quit request takes it.
  bool CloseRequested() const { return closeRequested_; }
  void TakeCloseRequest() { closeRequested_ = false; }

 private:
  void Service();
  void StartRefresh();
  void SleepToNextRefresh();
  void Deliver(const InputEvent& event);

  Host& host_;
  Video video_;
  Keyboard keyboard_;
  MouseDriver mouse_;
  MouseRegs mouseRegs_;
  Files files_;
  PcSettings settings_;
  RefreshTimer timer_;
  std::int64_t refresh_ = 0;
  // A loop that finds no key twice, or reads the mouse twice, within one refresh is
  // only waiting: it then sleeps until the next refresh instead of burning the host.
  int emptyKeyPolls_ = 0;
  int mouseReads_ = 0;
  bool retraceTaken_ = false;
  bool closeRequested_ = false;
  std::vector<InputEvent> events_;
};

}  // namespace platform
