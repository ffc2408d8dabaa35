# Sourced by every window test (bash): the set-up they share, and the user's hands on the
# window of zuzareve.
#
#   begin_window_test ZUZAREVE ZOBA WORKDIR [GAME]
#
# sets zuzareve, zoba and work (the test's folder, made empty) as absolute paths and game
# ($work/GAME, by default $work/game) to a demo game folder, keeps the recovery journals
# and the game folder used last in $work/state and the menu's demo in $work/data, starts the virtual display and stops the program at the exit. The
# caller sets mode (1 or 2: the display mode chosen on the title screen) where it enters
# the editor. From here on, a command that fails ends the test with its place and its
# text, what the screen showed and what the program wrote.

. "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
. "$(dirname "${BASH_SOURCE[0]}")/window_geometry.sh"

set -eEu
trap 'command_failed $? "$BASH_COMMAND" "${BASH_SOURCE[0]##*/}" "$LINENO"' ERR

absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }

begin_window_test() {
  zuzareve=$(absolute "$1")
  zoba=$(absolute "$2")
  work=$(absolute "$3")
  rm -rf "$work"
  mkdir -p "$work"
  game=$work/${4:-game}
  export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
  "$zoba" demo "$game" >/dev/null
  start_virtual_display "$work"
  program=
  stop_at_exit '[ -n "$program" ] && kill "$program" 2>/dev/null || true'
}

command_failed() {
  fail "$3 line $4: '$2' failed with exit status $1"
}

fail() {
  # What fails while the failure is told must not be told again.
  trap - ERR
  echo "FAIL: $*" >&2
  [ -n "${work:-}" ] || exit 1
  [ -n "${WIDTH:-}" ] && import -window root "$work/failure.png" 2>/dev/null && echo "the screen: $work/failure.png" >&2
  echo "--- zuzareve's standard output:" >&2
  cat "$work/stdout.txt" >&2 2>/dev/null || true
  echo "--- zuzareve's standard error:" >&2
  cat "$work/stderr.txt" >&2 2>/dev/null || true
  exit 1
}

pointer_to() {
  # shellcheck disable=SC2046
  xdotool mousemove $(root_point "$1" "$2")
  sleep 0.1
}

click() {
  pointer_to "$2" "$3"
  xdotool click "$1"
  sleep 0.3
}

key() {
  xdotool key "$1"
  sleep 0.3
}

# The colour the window shows at screen pixel (x, y), as rrggbb.
colour_at() {
  set -- $(root_point "$1" "$2")
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

wait_for_colour() {
  for _ in $(seq 50); do
    [ "$(colour_at "$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  fail "screen pixel ($1, $2) never showed colour $3 (it shows $(colour_at "$1" "$2")); $4"
}

shot() {
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$work/$1.png"
}

cell_code() {
  "$zoba" rooms --room "${3:-1}" --dir "$game" | awk -v row="$2" -v column="$1" 'NR == row + 1 { print $column }'
}

# Palette cells: tile code, then the top-left corner of its cell.
palette_corner() {
  case $1 in
    1) echo 9 19 ;; 8) echo 9 36 ;; 9) echo 9 53 ;; 3) echo 9 70 ;; 2) echo 9 87 ;; 0) echo 9 104 ;;
    5) echo 26 19 ;; 6) echo 26 36 ;; 10) echo 26 53 ;; 4) echo 26 70 ;; 7) echo 26 87 ;; 11) echo 26 104 ;;
  esac
}

# The colour of a button's choice frame: 1 left, 3 right.
frame_colour() {
  case $mode$1 in
    11) echo FF55FF ;; 13) echo 55FFFF ;;  # colours 13 and 11 of the 16
    21) echo AA5500 ;; 23) echo 00AA00 ;;  # colours 3 and 1 of the 4-colour palette 0
  esac
}

# Waits for the frame around the chosen cell, so that the next click paints that tile.
choose_tile() {
  set -- "$1" $(palette_corner "$2")
  click "$1" $(($2 + 8)) $(($3 + 8))
  wait_for_colour $(($2 + 7)) $(($3 - 1)) "$(frame_colour "$1")" "the choice frame of button $1"
}

# A checksum of what the window shows of screen pixels (x, y) to (x + 15, y + 15).
cell_look() {
  set -- $(root_point "$1" "$2") $(root_point $(($1 + 15)) $(($2 + 15)))
  import -window root -crop "$(($3 - $1 + 1))x$(($4 - $2 + 1))+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum
}

# Clicks a grid cell once the cursor has settled over it, then waits until the cell
# shows the new tile, so that no later key overtakes the paint.
paint_cell() {
  left=$((51 + 16 * ($2 - 1)))
  top=$((16 * ($3 - 1)))
  pointer_to $((left + 8)) $((top + 8))
  look=$(cell_look $left $top)
  for _ in $(seq 25); do
    sleep 0.2
    now=$(cell_look $left $top)
    [ "$now" = "$look" ] && break
    look=$now
  done
  xdotool click "$1"
  for _ in $(seq 50); do
    [ "$(cell_look $left $top)" != "$look" ] && return 0
    sleep 0.2
  done
  fail "cell column $2 row $3 was not painted"
}

# A tile of the list that differs from the cell's code, so that painting changes it.
tile_other_than() {
  code=$1
  shift
  for tile; do
    [ "$tile" != "$code" ] && { echo "$tile"; return; }
  done
}

# Starts zuzareve in the game folder (named: without a terminal, no place is the game
# folder used last), waits for its window and gives it the keyboard, as
# a window manager does for a new window.
open_window() {
  # The graphics and display libraries keep some memory until the process ends.
  (cd "$game" && ASAN_OPTIONS=detect_leaks=0 exec "$zuzareve" "$game" >"$work/stdout.txt" 2>"$work/stderr.txt") &
  program=$!
  focus_program_window
  window_geometry "$window"
}

# Runs a command up to 20 times, 0.2 seconds apart, until it succeeds.
retry() {
  for _ in $(seq 20); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# Gives the keyboard to window $1.
take_keyboard() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
}

# Looks the program's window up (waiting up to 20 seconds) and gives it the keyboard.
focused_program_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zuzareve$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] || fail "no window titled Zuzareve appeared"
  take_keyboard "$window"
}

# Waits for the program's window and gives it the keyboard; its id is then in window. A
# busy display may list a window the window system is still replacing at the program's
# start, so a window that is gone before it takes the keyboard is looked up again.
focus_program_window() {
  retry focused_program_window || fail "the window titled Zuzareve never took the keyboard"
}

# Gives the keyboard to window $1, found by other means, trying again while it is made.
focus_window() {
  retry take_keyboard "$1" || fail "window $1 never took the keyboard"
}

# A key sent before the window listens is lost: the key goes again until the program ends.
press_until_end() {
  for _ in $(seq 20); do
    xdotool key "$1"
    sleep 0.3
    kill -0 "$program" 2>/dev/null || return 0
  done
}

# Waits up to 10 seconds for the program to end; its exit status is then in status.
wait_for_end() {
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program" 2>/dev/null && fail "zuzareve did not end: $1"
  status=0
  wait "$program" || status=$?
  program=
}

# The sidebar frame's colour, which tells that the editor is up.
sidebar_colour() {
  case $mode in
    1) echo AA00AA ;;  # colour 5 of the 16
    2) echo AA0000 ;;  # colour 2 of the 4-colour mode's palette 0: red
  esac
}

# From the title screen into the editor in the display mode.
enter_editor() {
  pointer_to 300 190
  sleep 0.5
  shot title
  key space
  key "$mode"
  wait_for_colour 0 100 "$(sidebar_colour)" "the editor's sidebar frame"
}
