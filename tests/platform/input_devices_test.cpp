/*
 * Feeds Keyboard and MouseDriver by hand, with no host in between, and checks what a program reads
 * back. Keys go in with Push and Release and come out of Poll in order, while the mouse is moved
 * with MoveTo and SetButton and read through numbered calls on a set of registers. Both keep state
 * between calls, so the order of the lines within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace platform {
namespace {

TEST(Keyboard, GivesCharactersAndTheTwoCharacterFormOfExtendedKeys) {
  Keyboard keyboard;
  EXPECT_EQ(keyboard.Poll(), "");
  keyboard.Push({'q', 16});
  keyboard.Push({0, scan::kLeft});
  EXPECT_EQ(keyboard.Poll(), "q");
  // The length is given because a string built from the bare literal would end at the leading zero
  // and be empty.
  EXPECT_EQ(keyboard.Poll(), std::string("\0K", 2));
  EXPECT_EQ(keyboard.Poll(), "");
}

TEST(Keyboard, HoldsFifteenKeysOfTypeAheadAndDropsTheSixteenth) {
  Keyboard keyboard;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keyboard.Push({static_cast<std::uint8_t>('a' + i), 0}));
  // The full buffer refuses the new key and keeps the old ones: a to o are still there, in order.
  EXPECT_FALSE(keyboard.Push({'z', 0}));
  std::string typed;
  while (keyboard.HasKey()) typed += keyboard.Poll();
  EXPECT_EQ(typed, "abcdefghijklmno");
}

TEST(Keyboard, FlushDiscardsEveryWaitingKey) {
  Keyboard keyboard;
  keyboard.Push({0, scan::kRight});
  keyboard.Push({0, scan::kRight});
  keyboard.Flush();
  EXPECT_EQ(keyboard.Poll(), "");
  EXPECT_TRUE(keyboard.Push({'x', 0}));
  EXPECT_EQ(keyboard.Poll(), "x");
}

// The repeats of a key held down through a flush, as a window's keyboard sends them.
TEST(Keyboard, AFlushDropsTheRepeatsOfTheKeysHeldThenUntilEachIsLetGoOrPressedAnew) {
  // These numbers only have to differ from each other and from 0, which is what a key without a
  // physical key carries.
  constexpr std::uint16_t kRightKey = 79;
  constexpr std::uint16_t kLeftKey = 80;
  constexpr std::uint16_t kYKey = 28;
  const KeyEvent right{0, scan::kRight, kRightKey};
  const KeyEvent rightRepeat{0, scan::kRight, kRightKey, true};
  Keyboard keyboard;
  keyboard.Push(right);
  keyboard.Push(rightRepeat);
  keyboard.Push({0, scan::kLeft, kLeftKey});
  // Let go before the flush, so the right key is the only one still held when it comes.
  keyboard.Release(kLeftKey);
  keyboard.Flush();
  keyboard.Push(rightRepeat);
  EXPECT_EQ(keyboard.Poll(), "") << "the held key's repeat after the flush";
  keyboard.Push({'y', scan::kY, kYKey});
  keyboard.Push({'y', scan::kY, kYKey, true});
  EXPECT_EQ(keyboard.Poll(), "y") << "another key answers as usual";
  EXPECT_EQ(keyboard.Poll(), "y") << "and so do its repeats: it was not held at the flush";
  keyboard.Release(kRightKey);
  keyboard.Push(rightRepeat);
  EXPECT_EQ(keyboard.Poll(), std::string("\0M", 2)) << "let go, the key's repeats count again";

  keyboard.Flush();
  // A press without the repeat mark ends the dropping by itself, with no Release since the flush,
  // and the repeat after it counts as well.
  keyboard.Push(right);
  keyboard.Push(rightRepeat);
  EXPECT_EQ(keyboard.Poll(), std::string("\0M", 2)) << "pressed anew after the flush";
  EXPECT_EQ(keyboard.Poll(), std::string("\0M", 2));
  keyboard.Flush();
  keyboard.Push({'x', 0});
  keyboard.Push({'x', 0, 0, true});
  EXPECT_EQ(keyboard.Poll(), "x") << "a key whose host tells no physical key is never dropped";
  EXPECT_EQ(keyboard.Poll(), "x");
}

// Works on its own copy of the registers and returns them as the driver left them, so the caller's
// set can be compared with the answer.
MouseRegs Call(MouseDriver& driver, MouseRegs regs, int function) {
  regs.ax = static_cast<std::int16_t>(function);
  driver.Call(regs);
  return regs;
}

TEST(MouseDriver, ResetAnswersWhenInstalledAndLeavesAxZeroWithoutADriver) {
  MouseDriver installed(true);
  EXPECT_NE(Call(installed, {}, 0).ax, 0);
  MouseDriver missing(false);
  // The values all differ from zero except ax, so a register cleared or overwritten by the missing
  // driver would show.
  MouseRegs regs{0, 7, 8, 9, 1, 2, 3, 4};
  MouseRegs after = Call(missing, regs, 0);
  EXPECT_EQ(after.ax, 0);
  EXPECT_EQ(after.bx, 7);
  EXPECT_EQ(after.flags, 4);
}

TEST(MouseDriver, ShownCursorStaysShownAndHidesNest) {
  MouseDriver driver(true);
  Call(driver, {}, 0);
  EXPECT_FALSE(driver.CursorShown());
  Call(driver, {}, 1);
  // The second show must not be saved up: if it were, the two hides and one show below would
  // already bring the cursor back.
  Call(driver, {}, 1);
  EXPECT_TRUE(driver.CursorShown());
  Call(driver, {}, 2);
  Call(driver, {}, 2);
  Call(driver, {}, 1);
  EXPECT_FALSE(driver.CursorShown()) << "two hides need two shows";
  Call(driver, {}, 1);
  EXPECT_TRUE(driver.CursorShown());
}

TEST(MouseDriver, ReadsButtonsTwiceThePixelColumnAndTheRow) {
  MouseDriver driver(true);
  Call(driver, {}, 0);
  driver.MoveTo(51, 130);
  driver.SetButton(MouseButton::Right, true);
  MouseRegs regs = Call(driver, {}, 3);
  EXPECT_EQ(regs.bx, 2);
  EXPECT_EQ(regs.cx, 102);
  EXPECT_EQ(regs.dx, 130);
  // Past the edges the position is held at column 319 and row 0, and the doubled column then reads
  // 2 * 319 = 638.
  driver.MoveTo(500, -3);
  regs = Call(driver, {}, 3);
  EXPECT_EQ(regs.cx, 638);
  EXPECT_EQ(regs.dx, 0);
}

TEST(MouseDriver, AClickBetweenTwoReadsIsSeenOnce) {
  MouseDriver driver(true);
  Call(driver, {}, 0);
  driver.SetButton(MouseButton::Left, true);
  driver.SetButton(MouseButton::Left, false);
  // The button is already up again, but the driver keeps the press until one read has reported it.
  EXPECT_EQ(Call(driver, {}, 3).bx, 1);
  EXPECT_EQ(Call(driver, {}, 3).bx, 0);
}

}  // namespace
}  // namespace platform
