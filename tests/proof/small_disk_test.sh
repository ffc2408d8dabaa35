#!/usr/bin/env bash
# A real run of the editor on a small disk that a save fills, and on a disk made
# read-only under a game folder. Mounting needs root; where it is not allowed the test
# is skipped (exit 77).
# Usage: small_disk_test.sh ZOBA PROOF_DISK_TESTS
set -euo pipefail
zoba="$1"
disk_tests="$2"
skipped=77

work="$(mktemp -d)"
small="$work/small"
read_only="$work/read-only"
mkdir "$small" "$read_only"
cleanup() {
  umount "$small" 2>/dev/null || true
  umount "$read_only" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o size=128k tmpfs "$small" 2>/dev/null; then
  echo "cannot mount a small disk here: skipped"
  exit "$skipped"
fi
mount -t tmpfs -o size=256k tmpfs "$read_only"

"$zoba" demo "$read_only/game" >/dev/null
cp "$read_only/game/ZOBA.ROO" "$read_only/game/ZOBAROO.BAK"
"$zoba" demo "$read_only/game-without-backup" >/dev/null
mount -o remount,ro "$read_only"

# The tests' own folders go on the small disk.
TMPDIR="$small" "$disk_tests" --gtest_filter='SmallDisk.*'
ZUZAREVE_READ_ONLY_GAME="$read_only/game" \
  ZUZAREVE_READ_ONLY_GAME_WITHOUT_BACKUP="$read_only/game-without-backup" \
  "$disk_tests" --gtest_filter='ReadOnlyDisk.*'

# Pictures onto the full small disk: one line naming the file, a failure, and no file
# left behind, whole or half.
fill="$small/filler"
dd if=/dev/zero of="$fill" bs=4k 2>/dev/null || true
printf 'wait 5\nkey space\nwait 5\nshot %s\nkey esc\nwait 5\nkey esc\nwait 5\n' "$small/title" >"$work/shot.txt"
status=0
XDG_STATE_HOME="$work/state" "$zoba" play "$work/shot.txt" --dir "$read_only/game" >/dev/null 2>"$work/err.txt" ||
  status=$?
[ "$status" -eq 4 ] || { echo "FAIL: a shot onto a full disk ended with status $status"; exit 1; }
grep -qx "zoba play: shot $small/title: No space left on device" "$work/err.txt" ||
  { echo "FAIL: the failed shot was not told in one line: $(cat "$work/err.txt")"; exit 1; }
status=0
"$zoba" render --dir "$read_only/game" -o "$small/rooms.png" 2>"$work/err.txt" || status=$?
[ "$status" -ne 0 ] && grep -qx "zoba render: $small/rooms.png: No space left on device" "$work/err.txt" ||
  { echo "FAIL: a picture onto a full disk: status $status, $(cat "$work/err.txt")"; exit 1; }
rm -f "$fill"
left=$(find "$small" -name 'title*' -o -name 'rooms*')
[ -z "$left" ] || { echo "FAIL: a picture that could not be written left $left"; exit 1; }
echo "ok: pictures onto a full disk fail in one line and leave nothing"
