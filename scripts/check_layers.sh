#!/usr/bin/env bash
# Checks that the source folders form a one-way stack, from the compiler's own dependency
# output of a build: every object's .o.d, and that of every header compiled on its own
# (cmake/HeadersAlone.cmake). Each file may reach headers of its own folder and of the
# folders below it, never of one above, however the include is spelled ("..." or <...>,
# indented, through another header, any file name). The hosts sit beside the PC model:
# they see it, it does not see them, and no host sees another; only the program's entry
# (app) and the tools choose a host. tests, bench and fuzz sit beside the stack.
#
#   scripts/check_layers.sh [BUILD-FOLDER]      after a build; by default build-test
set -euo pipefail
cd "$(dirname "$0")/.."
source_root=$PWD
build_root=$(cd "${1:-build-test}" && pwd)

# Each folder, then the folders below it that its files may include besides their own.
# "X/*" stands for every folder directly in X without a line of its own: the hosts in
# platform/, the build's own folders of zoba.
stack=(
  "platform:"
  "platform/headless: platform"
  "platform/sdl: platform"
  "platform/web: platform"
  "platform/win32: platform"
  "tools/console_font:"
  "data: platform"
  "draw: data platform"
  "editor: draw data platform"
  "app: editor draw data platform platform/*"
  # zoba's folders stack the same way: a family of subcommands sees the shared command
  # line and folder, and the families it draws on.
  "tools/zoba/folder: app editor draw data platform platform/headless"
  "tools/zoba/command_line: tools/zoba/folder app editor draw data platform platform/headless"
  "tools/zoba/demo: tools/zoba/command_line tools/zoba/folder app editor draw data platform platform/headless"
  "tools/zoba/rooms: tools/zoba/demo tools/zoba/command_line tools/zoba/folder app editor draw data platform platform/headless"
  "tools/zoba/tiled: tools/zoba/rooms tools/zoba/demo tools/zoba/command_line tools/zoba/folder app editor draw data platform platform/headless"
  "tools/zoba/recovery: tools/zoba/command_line tools/zoba/folder app editor draw data platform platform/headless"
  "tools/zoba/play: tools/zoba/command_line tools/zoba/folder app editor draw data platform platform/headless"
  # What the build makes for zoba (the embedded demo sources, the list of subcommands)
  # stands above all of its families.
  "tools/zoba/*: tools/zoba/* app editor draw data platform platform/headless"
)
table=$(printf '%s\n' "${stack[@]}")

# A Windows build's objects are .obj.
mapfile -t depfiles < <(find "$build_root" -name '*.o.d' -o -name '*.obj.d' | sort)
if [ ${#depfiles[@]} -eq 0 ] || ! printf '%s\n' "${depfiles[@]}" | grep '/headers-alone/' >/dev/null; then
  echo "layers: no dependency output of a build with ZUZAREVE_HEADERS_ALONE in $build_root: build it first" >&2
  exit 1
fi

report=$(awk -v source_root="$source_root" -v build_root="$build_root" -v table="$table" -f - "${depfiles[@]}" <<'AWK'
BEGIN {
  rows = split(table, lines, "\n")
  for (i = 1; i <= rows; i++) {
    split(lines[i], parts, ":")
    folder = parts[1]
    below = parts[2]
    gsub(/^ +| +$/, "", below)
    stacked[folder] = 1
    allowed[folder] = below == "" ? folder : folder " " below
  }
}
function starts(text, prefix) { return substr(text, 1, length(prefix)) == prefix }
function beside(path) { return path ~ /^(tests|bench|fuzz)\// }
function dir(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
# The path inside the project, and whether the build made it; empty outside the project.
function relative(path) {
  made = 0
  if (starts(path, build_root "/")) {
    made = 1
    path = substr(path, length(build_root) + 2)
    # Other packages' headers that a cross build links in are outside the project.
    if (starts(path, "header-only/")) return ""
    # A header compiled alone stands for itself.
    if (sub(/^headers-alone\//, "", path)) { sub(/\.cpp$/, "", path); made = 0 }
    return path
  }
  if (starts(path, source_root "/")) return substr(path, length(source_root) + 2)
  return ""
}
# The line of the stack a folder has: its own, or that of "X/*" for a folder in X.
function place(folder) {
  if (folder in stacked) return folder
  if ((dir(folder) "/*") in stacked) return dir(folder) "/*"
  return ""
}
# The line of the stack a file belongs to: its own folder's for a source, that of the
# deepest folder that holds it for a file the build made; "" when it has no place.
function layer(path, is_made) {
  folder = dir(path)
  if (!is_made) return place(folder)
  for (; folder != "."; folder = dir(folder)) if (place(folder) != "") return place(folder)
  return ""
}
function may_include(from, to) {
  count = split(allowed[from], permitted, " ")
  for (k = 1; k <= count; k++) {
    if (permitted[k] == to) return 1
    if (permitted[k] ~ /\/\*$/ && dir(to) "/*" == permitted[k]) return 1
  }
  return 0
}
function check(words, count) {
  source = relative(words[2])
  if (source == "" || beside(source)) return
  source_made = made
  source_layer = layer(source, source_made)
  # What a build left behind of a file since removed says nothing.
  if (!source_made && (getline probe < (source_root "/" source)) < 0) return
  close(source_root "/" source)
  if (source_layer == "") { print source ": the folder " dir(source) " has no place in scripts/check_layers.sh"; return }
  checked++
  for (w = 3; w <= count; w++) {
    target = relative(words[w])
    if (target == "") continue
    target_layer = layer(target, made)
    if (beside(target)) target_layer = "beside"
    if (target_layer == "") {
      print target ": the folder " dir(target) " has no place in scripts/check_layers.sh"
    } else if (!may_include(source_layer, target_layer)) {
      print source " reaches " target ": " source_layer " may include only " allowed[source_layer]
    }
  }
}
function flush() {
  if (text == "") return
  gsub(/\\ /, "\001", text)
  count = split(text, words, /[ \t]+/)
  for (w = 1; w <= count; w++) gsub("\001", " ", words[w])
  # words[1] is the object, words[2] the source; an empty first field moves them on.
  if (words[1] == "") { for (w = 1; w < count; w++) words[w] = words[w + 1]; count-- }
  check(words, count)
  text = ""
}
FNR == 1 { flush() }
{ line = $0; sub(/\\$/, "", line); text = text " " line }
END { flush(); print "checked " checked }
AWK
)

files=$(sed -n 's/^checked //p' <<<"$report")
problems=$(grep -v '^checked ' <<<"$report" | sort -u || true)
if [ -n "$problems" ]; then
  echo "$problems" >&2
  echo "layers: a file reaches a folder above its own (the list above)" >&2
  exit 1
fi
echo "layers: $files files of the build include only their own folder and the folders below it"
