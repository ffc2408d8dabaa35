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
