#include "tests/proof/random_session.h"

#include <array>
#include <random>
#include <span>

#include "platform/keyboard.h"

namespace proof_testing {

namespace {

using platform::ButtonEvent;
using platform::KeyEvent;
using platform::MouseButton;
using platform::PointerEvent;

struct Area {
  int weight;
  int firstXPx;
  int lastXPx;
  int firstYPx;
  int lastYPx;
};

// Where the editor and its dialogs react, and the whole screen, by how often a click
// goes there (in thousandths). The quit entry is rare, so that sessions run long.
constexpr std::array<Area, 10> kAreas{{
    {250, 9, 42, 19, 119},     // the palette
    {30, 14, 36, 130, 134},    // the menu's save entry
    {3, 14, 36, 137, 141},     // the menu's quit entry
    {10, 14, 36, 144, 148},    // the menu's help entry
    {40, 135, 150, 130, 134},  // the prompt's yes
    {40, 160, 170, 130, 134},  // the prompt's no
    {40, 175, 210, 130, 134},  // the prompt's cancel
    {30, 130, 219, 109, 139},  // the dialog box
    {440, 51, 306, 0, 191},    // the grid
    {117, 0, 319, 0, 199},     // anywhere
}};

namespace scan = platform::scan;

constexpr KeyEvent kRoomKeys[] = {{0, scan::kUp}, {0, scan::kDown}, {0, scan::kLeft}, {0, scan::kRight}};
constexpr KeyEvent kSaveKeys[] = {{'s', scan::kS}, {'S', scan::kS}};
constexpr KeyEvent kHelpKeys[] = {{'h', scan::kH}, {'H', scan::kH}};
constexpr KeyEvent kModeKeys[] = {{'1', scan::kOne}, {'2', scan::kTwo}};
constexpr KeyEvent kAnswerKeys[] = {{'y', scan::kY}, {'Y', scan::kY}, {'n', scan::kN}, {'N', scan::kN}};
constexpr KeyEvent kQuitKeys[] = {{27, scan::kEscape}, {'q', scan::kQ}, {'Q', scan::kQ}};
// Ctrl+Z and Ctrl+Y.
constexpr KeyEvent kUndoKeys[] = {{26, scan::kZ}, {25, scan::kY}};
// Keys the editor does nothing with, extended ones and odd codes among them.
constexpr KeyEvent kOtherKeys[] = {
    {13, scan::kEnter}, {32, scan::kSpace},  {9, scan::kTab},    {8, scan::kBackspace},
    {0, scan::kHome},   {0, scan::kEnd},     {0, scan::kPageUp}, {0, scan::kPageDown},
    {0, scan::kInsert}, {0, scan::kDelete},  {0, scan::kF1},     {0, scan::kF1 + 1},
    {0, scan::kF10},    {0, scan::kF11},     {0, scan::kF12},    {0, 0},
    {255, 0},           {127, scan::kDelete}};

struct KeyKind {
  int weight;
  std::span<const KeyEvent> keys;
};

// By how often each kind of key is typed, in thousandths; the rest are printable
// characters other than the quit keys.
constexpr std::array<KeyKind, 8> kKeyKinds{{
    {200, kRoomKeys},
    {60, kSaveKeys},
    {20, kHelpKeys},
    {20, kModeKeys},
    {200, kAnswerKeys},
    {3, kQuitKeys},
    {250, kOtherKeys},
    {80, kUndoKeys},
}};

constexpr std::array<MouseButton, 5> kButtons{
    {MouseButton::Left, MouseButton::Left, MouseButton::Right, MouseButton::Right, MouseButton::Middle}};

constexpr std::int64_t kShortestSession = 200;
constexpr std::int64_t kLongestSession = 5000;

class SessionWriter {
 public:
  explicit SessionWriter(std::uint64_t seed) : random_(seed) {}

  platform::headless::PlayScript Write() {
    std::int64_t length = Between(kShortestSession, kLongestSession);
    // One session in ten meets the title screen with random keys as well.
    if (Below(10) != 0) PassTitle();
    while (now_ < length) Gesture();
    script_.lastRefresh = now_;
    return script_;
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return random_() % n; }
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  void Input(platform::InputEvent event) { script_.actions.push_back({now_, event}); }
  void Wait(int refreshes) { now_ += refreshes; }

  void PassTitle() {
    Wait(Between(1, 40));
    Input(kOtherKeys[Below(std::size(kOtherKeys))]);
    Wait(Between(1, 10));
    Input(kModeKeys[Below(std::size(kModeKeys))]);
  }

  KeyEvent AnyKey() {
    int roll = static_cast<int>(Below(1000));
    for (const KeyKind& kind : kKeyKinds) {
      if (roll < kind.weight) return kind.keys[Below(kind.keys.size())];
      roll -= kind.weight;
    }
    for (;;) {
      auto ascii = static_cast<std::uint8_t>(Between(33, 126));
      if (ascii != 'q' && ascii != 'Q') return KeyEvent{ascii, 0};
    }
  }

  PointerEvent AnyPoint() {
    int roll = static_cast<int>(Below(1000));
    for (const Area& area : kAreas) {
      if (roll < area.weight)
        return {Between(area.firstXPx, area.lastXPx), Between(area.firstYPx, area.lastYPx)};
      roll -= area.weight;
    }
    return {0, 0};
  }

  void Click() {
    MouseButton button = kButtons[Below(kButtons.size())];
    Input(AnyPoint());
    Input(ButtonEvent{button, true});
    Wait(Between(0, 4));
    Input(ButtonEvent{button, false});
  }

  void Drag() {
    MouseButton button = kButtons[Below(kButtons.size())];
    Input(AnyPoint());
    Input(ButtonEvent{button, true});
    for (int moves = Between(2, 15); moves > 0; --moves) {
      Wait(Between(0, 2));
      Input(AnyPoint());
    }
    Input(ButtonEvent{button, false});
  }

  void BothButtons() {
    Input(AnyPoint());
    Input(ButtonEvent{MouseButton::Left, true});
    Wait(Between(0, 2));
    Input(ButtonEvent{MouseButton::Right, true});
    Wait(Between(0, 3));
    Input(AnyPoint());
    Wait(Between(0, 2));
    Input(ButtonEvent{Below(2) == 0 ? MouseButton::Left : MouseButton::Right, false});
    Wait(Between(0, 2));
    Input(ButtonEvent{MouseButton::Left, false});
    Input(ButtonEvent{MouseButton::Right, false});
  }

  // More keys at once than the keyboard buffer holds, at times.
  void TypeAhead() {
    for (int keys = Between(2, 20); keys > 0; --keys) Input(AnyKey());
  }

  void Gesture() {
    std::uint64_t kind = Below(1000);
    if (kind < 250) {
      Wait(Between(1, 30));
    } else if (kind < 550) {
      Input(AnyKey());
    } else if (kind < 580) {
      TypeAhead();
    } else if (kind < 800) {
      Click();
    } else if (kind < 920) {
      Drag();
    } else if (kind < 950) {
      BothButtons();
    } else if (kind < 999) {
      Input(AnyPoint());
    } else {
      Input(platform::CloseEvent{});
    }
    Wait(1);
  }

  std::mt19937_64 random_;
  platform::headless::PlayScript script_;
  std::int64_t now_ = 0;
};

}  // namespace

platform::headless::PlayScript RandomSession(std::uint64_t seed) { return SessionWriter(seed).Write(); }

}  // namespace proof_testing
