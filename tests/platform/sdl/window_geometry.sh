# Sourced by the scripts that drive the window: where its picture lies on the screen.
#
#   window_geometry WINDOW   sets X, Y (the window's own top-left corner on the screen),
#                            WIDTH and HEIGHT
#   picture_box              prints the picture's width, height, left and top on the screen
#   root_point X Y           prints the screen point at the centre of picture pixel (X, Y)
#
# The position is the window's own, as xwininfo tells it: under a window manager the
# one of xdotool's getwindowgeometry is off by the frame.
window_geometry() {
  eval "$(xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { print "X=" $4 } /Absolute upper-left Y:/ { print "Y=" $4 }
    /^ *Width:/ { print "WIDTH=" $2 } /^ *Height:/ { print "HEIGHT=" $2 }')"
}

# The picture's place through the 4:3 letterbox, black bars on two opposite sides:
# its width and height, then its top-left corner on the screen.
picture_box() {
  awk -v wx="$X" -v wy="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    if (w * 3 >= h * 4) { bw = int(h * 4 / 3); bh = h } else { bw = w; bh = int(w * 3 / 4) }
    printf "%d %d %d %d\n", bw, bh, wx + int((w - bw) / 2), wy + int((h - bh) / 2) }'
}

root_point() {
  # shellcheck disable=SC2046
  set -- "$1" "$2" $(picture_box)
  awk -v x="$1" -v y="$2" -v bw="$3" -v bh="$4" -v bx="$5" -v by="$6" \
    'BEGIN { printf "%d %d\n", bx + (x + 0.5) * bw / 320, by + (y + 0.5) * bh / 200 }'
}
