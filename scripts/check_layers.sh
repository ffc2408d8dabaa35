#!/usr/bin/env bash
# Checks that the source folders form a one-way stack: a file includes headers of its
# own folder and of the folders below it, never of one above it. The hosts sit beside
# the PC model: they see it, it does not see them, and none sees another.
# Only the program's entry (app) and the tools choose a host.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders its files may include, its own first.
declare -A allowed=(
  [platform]="platform"
  [platform/headless]="platform/headless platform"
  [platform/picture]="platform/picture platform"
  [platform/sdl]="platform/sdl platform/picture platform"
  [platform/win32]="platform/win32 platform/picture platform"
  [data]="data platform"
  [draw]="draw data platform"
  [editor]="editor draw data platform"
  [app]="app editor draw data platform platform/headless platform/picture platform/sdl platform/win32"
  [tools/zoba]="tools/zoba app editor draw data platform platform/headless"
  [tools/console_font]="tools/console_font"
)

status=0
for folder in "${!allowed[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      target=$(dirname "$included")
      ok=0
      for permitted in ${allowed[$folder]}; do
        [ "$target" = "$permitted" ] && ok=1
      done
      if [ $ok -eq 0 ]; then
        echo "$file includes $included: $folder may include only ${allowed[$folder]}" >&2
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file")
  done
done

# Every source folder has its place in the stack.
for file in $(git ls-files '*.h' '*.cpp' | grep -v '^\(tests\|bench\|fuzz\)/'); do
  folder=$(dirname "$file")
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "$file: the folder $folder has no place in scripts/check_layers.sh" >&2
    status=1
  fi
done

[ $status -eq 0 ] && echo "layers: every folder includes only itself and the folders below it"
exit $status
