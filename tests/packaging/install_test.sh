#!/bin/sh
# An installation into a staging folder (DESTDIR), checked as a distribution would:
# the menu entry, the metainfo, the manual pages, the room file's type, the icons and
# zoba's bash completion.
#
#   install_test.sh BUILD_DIR WORKDIR
set -eu

build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
root=$work/root
share=$root/usr/share
# The tools keep nothing in the real home folder.
HOME=$work
export HOME

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man update-mime-database identify bash; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"
for program in zuzareve zoba; do
  [ -x "$root/usr/games/$program" ] || fail "$program is not installed in usr/games"
done

desktop-file-validate "$share"/applications/*.desktop || fail "desktop-file-validate"
grep -qx 'Exec=zuzareve %f' "$share"/applications/*.desktop || fail "the menu entry does not open a file"
# A dock groups the window (whose class is the desktop id) with the entry of that name.
entry=$(ls "$share"/applications/*.desktop)
grep -qx "StartupWMClass=$(basename "$entry" .desktop)" "$entry" || fail "the menu entry names another window class"
appstreamcli validate --strict --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate"

# Both pages render without a warning; each says what the issue asks of it.
page() {
  MANWIDTH=80 man --warnings -l "$1" 2>"$work/man-warnings.txt" >"$work/page.txt" || fail "man -l $1"
  [ ! -s "$work/man-warnings.txt" ] || fail "man -l $1 warns: $(cat "$work/man-warnings.txt")"
  grep -q "$2" "$work/page.txt" || fail "$1 does not mention $2"
  # Read like a page written by hand: none of the command-line parser's decorations.
  ! grep -n 'Positionals\|REQUIRED\|TEXT:\|INT:\|INT=\|[A-Z] TEXT$\|[A-Z] INT$\|: tools for' "$work/page.txt" ||
    fail "$1 shows the parser's decorations"
}
page "$share/man/man6/zuzareve.6.gz" "Alt+Enter"
page "$share/man/man6/zuzareve.6.gz" "close button"
page "$share/man/man1/zoba.1.gz" "zoba render"
page "$share/man/man1/zoba.1.gz" "PLAY SCRIPTS"
page "$share/man/man1/zoba.1.gz" "EXIT STATUS"

# The room file's type: ZOBA.ROO in any case.
update-mime-database "$share/mime" 2>"$work/mime.log"
type=$(sed -n 's/.*mime-type type="\([^"]*\)".*/\1/p' "$share"/mime/packages/*.xml)
grep -qx "50:$type:zoba.roo" "$share/mime/globs2" || fail "no case-blind glob for zoba.roo in globs2"
grep -q "MimeType=$type;" "$share"/applications/*.desktop || fail "the menu entry does not take $type"

for size in 16 24 32 48 64 128 256; do
  icon=$(ls "$share/icons/hicolor/${size}x$size/apps/"*.png)
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}x$size"
done

# What bash completes after the words typed so far (the last one being completed), in
# the C locale's order.
complete_words() {
  bash -c '. "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zoba; printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " "' \
    "$share/bash-completion/completions/zoba" "$@"
}
[ "$(complete_words zoba ren)" = render ] || fail "zoba ren completes to '$(complete_words zoba ren)'"
[ "$(complete_words zoba render --sc)" = --scale ] || fail "zoba render --sc: '$(complete_words zoba render --sc)'"
[ "$(complete_words zoba demo --f)" = --force ] || fail "zoba demo --f: '$(complete_words zoba demo --f)'"
mkdir "$work/games" "$work/game-notes"
: >"$work/games.txt"
cd "$work"
[ "$(complete_words zoba demo gam)" = "game-notes games games.txt" ] || fail "zoba demo gam: '$(complete_words zoba demo gam)'"
# The values of options: folders only for --dir, the rooms, the modes; a file elsewhere.
[ "$(complete_words zoba render --dir gam)" = "game-notes games" ] || fail "--dir gam: '$(complete_words zoba render --dir gam)'"
[ "$(complete_words zoba rooms --room 2)" = "2 20 21 22 23 24 25" ] || fail "--room 2: '$(complete_words zoba rooms --room 2)'"
[ "$(complete_words zoba render --mode '')" = "16 4" ] || fail "--mode: '$(complete_words zoba render --mode '')'"
[ "$(complete_words zoba sheet games.)" = games.txt ] || fail "zoba sheet games.: '$(complete_words zoba sheet games.)'"
echo "ok"
