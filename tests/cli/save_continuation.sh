#!/bin/sh
# Headless runs over one data directory: a new game writes both save files,
# the next run goes on from them (going live on the same frame, however long
# the disk takes), and a damaged main file is recovered from the backup and
# kept beside it.
#
# usage: save_continuation.sh GAME DATA_DIR MAIN_FILE BACKUP_FILE
set -u

game=$1
dir=$2
main=$3
backup=$4
seconds=20

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the game for $seconds and keeps its output in $dir.log.
run() {
    "$game" --headless --data-dir "$dir" --seconds "$seconds" >"$dir.log" 2>&1 || {
        cat "$dir.log" >&2
        fail "the game exited with an error"
    }
    cat "$dir.log"
}

# The frame on which the last run went live.
live_frame() {
    sed -n "s/.*The game is live (frame \([0-9][0-9]*\)).*/\1/p" "$dir.log" | head -n 1
}

# The seconds played that the last run said it went on from (empty for a new game).
played() {
    sed -n "s/.*continuing from $1, \([0-9][0-9]*\) s played.*/\1/p" "$dir.log" | tail -n 1
}

rm -rf "$dir" "$dir.log"
mkdir -p "$dir" || fail "cannot make $dir"

echo "== a new game"
run
grep -q "starting a new game" "$dir.log" || fail "the first run did not start a new game"
[ -s "$dir/$main" ] || fail "$main was not written"
[ -s "$dir/$backup" ] || fail "$backup was not written"
new_live=$(live_frame)
[ -n "$new_live" ] || fail "the new game never went live"

echo "== the next run continues"
run
first=$(played "$main")
[ -n "$first" ] || fail "the second run did not continue from $main"
[ "$first" -gt 1 ] || fail "the first run's play time was not saved ($first s)"
[ "$(live_frame)" = "$new_live" ] ||
    fail "reading the save moved the boot from frame $new_live to frame $(live_frame)"

run
second=$(played "$main")
[ -n "$second" ] || fail "the third run did not continue from $main"
[ "$second" -gt "$first" ] || fail "play time was not carried over ($first s, then $second s)"

echo "== a damaged main file is recovered from the backup"
printf 'damaged by a bad sector' >"$dir/$main"
run
recovered=$(played "$backup")
[ -n "$recovered" ] || fail "the run did not continue from $backup"
[ "$recovered" -ge "$second" ] || fail "the backup lost play time ($second s, then $recovered s)"
ls "$dir" | grep -q "^$main\.broken-" || fail "no $main.broken- copy was kept"

echo "== the repaired main file serves the next run"
run
[ -n "$(played "$main")" ] || fail "the run after the recovery did not continue from $main"

echo "save continuation: ok"
