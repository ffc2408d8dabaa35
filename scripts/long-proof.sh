#!/usr/bin/env bash
# The long run of the proof's random sessions, split across processes that each run
# seeds of their own (ZUZAREVE_PROOF_FIRST_SEED and ZUZAREVE_PROOF_SESSIONS): sessions
# on a healthy disk, on a disk that fills up, killed at a random refresh, and two
# editors on one folder. Every failing seed is told; the figures are summed at the end.
#
#   scripts/long-proof.sh [BUILD_DIR] [PROCESSES]
#
# BUILD_DIR (default build-long) is built with RelWithDebInfo and the sanitizers.
# The sessions of each kind in all, by default enough for 100,000,000 refreshes on a
# healthy disk, 25,000,000 on a filling one and 10,000 killed sessions:
# LONG_HEALTHY, LONG_FILLING, LONG_KILLED, LONG_TWO_EDITORS.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-long}
processes=${2:-8}
declare -A sessions=(
  [EveryRoomHoldsWhatWasLastSavedForItAndNothingElseChanges]=${LONG_HEALTHY:-62000}
  [OnADiskThatFillsUpEveryCellIsOldOrNew]=${LONG_FILLING:-85000}
  [AfterAKillTheRoomOnTheScreenComesBack]=${LONG_KILLED:-10000}
  [TwoEditorsOnOneFolderKeepEveryPaintingInItsOwnRoom]=${LONG_TWO_EDITORS:-10000}
)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUZAREVE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$processes" --target proof_tests >/dev/null
out="$build/long-proof"
rm -rf "$out"
mkdir -p "$out"
state="$(mktemp -d)"
trap 'rm -rf "$state"' EXIT

# One process: each kind's share of the sessions, from its own first seed.
run_share() {
  local share=$1
  for test in "${!sessions[@]}"; do
    local each=$(((${sessions[$test]} + processes - 1) / processes))
    XDG_STATE_HOME="$state" ZUZAREVE_PROOF_FIRST_SEED=$((share * each + 1)) ZUZAREVE_PROOF_SESSIONS=$each \
      "$build/tests/proof/proof_tests" --gtest_filter="RandomSessions.$test" >>"$out/share-$share.txt" \
      2>"$out/share-$share-$test.err" || echo "FAILED: RandomSessions.$test in share $share" >>"$out/share-$share.txt"
  done
}

start=$(date +%s)
for share in $(seq 0 $((processes - 1))); do run_share "$share" & done
wait
echo "$processes processes, $(($(date +%s) - start)) seconds"
# Each test's line of figures: "KIND: N sessions (...), R refreshes, ..."; the two-editor
# one ends in its kills.
cat "$out"/share-*.txt | awk '
  function count(word,   i) { for (i = 1; i <= NF; i++) if ($i ~ "^" word) return $(i - 1) + 0; return 0 }
  /: [0-9]+ sessions/ {
    kind = substr($0, 1, index($0, ":") - 1)
    sessions[kind] += substr($0, index($0, ":") + 2) + 0
    refreshes[kind] += count("refreshes"); kills[kind] += count("kills")
  }
  /failing seeds: / && !/failing seeds: none/ { sub(/.*failing seeds: /, ""); failing = failing " " $0 }
  /^FAILED/ { failed = failed "\n" $0 }
  END {
    for (kind in sessions)
      printf "%s: %d sessions, %d refreshes%s\n", kind, sessions[kind], refreshes[kind],
        kills[kind] ? sprintf(", %d kills", kills[kind]) : ""
    printf "failing seeds:%s\n", failing == "" ? " none" : failing
    if (failed != "") printf "%s\n", failed
  }'
