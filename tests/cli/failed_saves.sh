#!/bin/sh
# A data folder the game cannot use. One whose saves cannot be written: the
# run says so once per cause (not every frame), ends with code 1 and "the game
# could not be saved: <reason>". One that cannot even be made: one line, code 1.
#
# usage: failed_saves.sh GAME WORK_DIR
set -u

game=$1
work=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/data" || fail "cannot make $work"

echo "== saves that cannot be written"
# A folder where each save's temporary file would go: no write can start,
# whoever runs the test (permissions would not stop root).
for name in SavedGame.pelm SavedGame_backup.pelm; do
    mkdir -p "$work/data/$name.tmp" || fail "cannot block $name"
done
"$game" --headless --data-dir "$work/data" --seconds 120 >"$work/run.log" 2>&1
status=$?
[ "$status" -eq 1 ] || { tail -n 20 "$work/run.log" >&2; fail "the run exited with $status, not 1"; }
grep -q "^isleworks: the game could not be saved: .*SavedGame" "$work/run.log" ||
    { tail -n 5 "$work/run.log" >&2; fail "the run did not end by saying why the game could not be saved"; }
lines=$(grep -c "could not be saved" "$work/run.log")
[ "$lines" -le 3 ] || fail "the failure was reported $lines times"

echo "== a data folder that cannot be made"
: >"$work/file"
"$game" --headless --data-dir "$work/file/data" --seconds 5 >"$work/run.log" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$work/run.log" >&2; fail "the run exited with $status, not 1"; }
lines=$(grep -c "file/data" "$work/run.log")
[ "$lines" -eq 1 ] || { cat "$work/run.log" >&2; fail "the error was printed $lines times, not once"; }

echo "failed saves: ok"
