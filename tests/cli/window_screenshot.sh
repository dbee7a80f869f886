#!/bin/sh
# The game in a window on a virtual display: a new game runs a few seconds and
# writes its last frame, which must be a PNG of the window's size (540 x 960,
# which fits the virtual screen) and not one flat colour.
#
# usage: window_screenshot.sh XVFB_RUN GAME PNG_CHECK WORK_DIR
set -u

xvfb=$1
game=$2
check=$3
work=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The desktop's own libraries (X11, D-Bus, GL drivers) keep allocations until
# the process ends; the drawing code itself is leak-checked by the off-screen pixel tests.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export ASAN_OPTIONS

rm -rf "$work"
mkdir -p "$work/data" || fail "cannot make $work"
"$xvfb" -a -s "-screen 0 1280x1200x24" "$game" --seconds 4 --data-dir "$work/data" \
    --screenshot "$work/shot.png" >"$work/run.log" 2>&1 ||
    { cat "$work/run.log" >&2; fail "the windowed game did not run"; }
grep -q "no display" "$work/run.log" && { cat "$work/run.log" >&2; fail "the game found no display"; }
[ -s "$work/shot.png" ] || { cat "$work/run.log" >&2; fail "no screenshot was written"; }
"$check" "$work/shot.png" 540 960 || fail "the screenshot is not the live game"
echo "ok"
