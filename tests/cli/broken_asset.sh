#!/bin/sh
# A game whose data set has a broken asset does not start: the run says so and
# exits 1, and the saves it found are left as they were.
#
# usage: broken_asset.sh GAME WORK_DIR
set -u

game=$1
work=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/bin" "$work/data" || fail "cannot make $work"
# The game looks for its assets beside its executable: give a copy its own data set.
cp "$game" "$work/bin/isleworks" || fail "cannot copy the game"
cp -R "$(dirname "$game")/assets/." "$work/bin/assets" 2>/dev/null ||
    cp -RL "$(dirname "$game")/assets" "$work/bin/assets" || fail "cannot copy the assets"

echo "== a new game saves"
"$work/bin/isleworks" --headless --data-dir "$work/data" --seconds 5 >"$work/run.log" 2>&1 ||
    { cat "$work/run.log" >&2; fail "the intact game did not run"; }
[ -s "$work/data/SavedGame.pelm" ] || fail "no save was written"
cp "$work/data/SavedGame.pelm" "$work/saved.before"

echo "== a broken product asset"
product="$work/bin/assets/Resources/Data/Configs/Products/Product01.json"
[ -f "$product" ] || fail "no product asset found"
printf '{ "Id": ' >"$product"
"$work/bin/isleworks" --headless --data-dir "$work/data" --seconds 5 >"$work/run.log" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$work/run.log" >&2; fail "the run exited with $status, not 1"; }
grep -q "could not start" "$work/run.log" || fail "the run did not say that the game could not start"
cmp -s "$work/data/SavedGame.pelm" "$work/saved.before" || fail "the save was changed"
ls "$work/data" | grep -q 'broken-' && fail "a save was moved aside for a broken asset"

echo "broken asset: ok"
