#!/bin/sh
# Headless runs killed at random moments over one data directory. After every
# kill the next run must go on from a save that deciphers (no copy is set
# aside as damaged), and play time never goes back: the next run has at least
# the play time of every save a run reported written ("saved" in its status
# lines) and of every run's start. Saves are written in the background, so at
# a kill a headless run is ahead of its newest save by the writes in flight;
# the most it was ahead is reported. Every few kills a run is ended by SIGTERM
# instead (it must save and exit 0), and a run on the real clock follows
# (whose progress must be kept although its clock is behind the headless one).
#
# usage: kill_runs.sh GAME WORK_DIR KILLS SECONDS [LONGEST_WAIT_MS [XVFB_RUN]]
#   KILLS    the most kills to make
#   SECONDS  the most wall time to spend; the pass stops early when it is used
#   XVFB_RUN gives the real-time runs a virtual display; without one they use
#            SDL's dummy drivers, and where the game finds no window there, they
#            run headless (said at the end)
set -u

game=$1
work=$2
kills=$3
budget=$4
longest=${5:-3000}
xvfb=${6:-}

data="$work/data"
log="$work/run.log"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$log" ] && tail -n 20 "$log" >&2
    exit 1
}

# A random whole number below $1.
random_below() {
    n=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
    echo $((n % $1))
}

# Sleeps $1 milliseconds.
sleep_ms() {
    sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"
}

# The seconds played that the run in $log went on from; empty when it never said.
started_at() {
    sed -n 's/.*continuing from [^,]*, \([0-9][0-9]*\) s played.*/\1/p' "$log" | tail -n 1
}

# The play time of the last status line in $log, in seconds ($1 "played" or
# "saved"); empty for none.
status_time() {
    sed -n "s/.*[ (]$1 \\([0-9][0-9]*\\):\\([0-9][0-9]\\):\\([0-9][0-9]\\)[ ,)].*/\\1 \\2 \\3/p" "$log" | tail -n 1 |
        awk 'NF == 3 { print $1 * 3600 + $2 * 60 + $3 }'
}

best=0     # the play time no later run may start below
reached=0  # the play time the last killed run had reached
ahead=0    # the most a killed run was ahead of the save the next run went on from

# Checks what the run in $log went on from against $best, then raises $best.
check_start() {
    what=$1
    grep -q "cannot be used\|cannot be read" "$log" && fail "$what: a save did not decipher"
    ls "$data" | grep -q 'broken-' && fail "$what: a save was set aside as damaged"
    start=$(started_at)
    if [ -n "$start" ]; then
        [ "$start" -ge "$best" ] || fail "$what: play time went back from $best s to $start s"
        best=$start
        [ $((reached - start)) -gt "$ahead" ] && ahead=$((reached - start))
    fi
    reached=0
}

# Takes what the run in $log reported: the newest save it had written, how far it had played.
note_status() {
    saved=$(status_time saved)
    [ -n "$saved" ] && [ "$saved" -gt "$best" ] && best=$saved
    played=$(status_time played)
    [ -n "$played" ] && reached=$played
}

# A run to its end: it must exit 0.
full_run() {
    what=$1
    shift
    "$game" --data-dir "$data" "$@" >"$log" 2>&1 || fail "$what exited with $?"
    check_start "$what"
    note_status
    reached=0
}

# The same on the real clock, in a window.
windowed=0
realtime_run() {
    what=$1
    shift
    if [ -n "$xvfb" ]; then
        # The desktop's libraries keep allocations until the process ends.
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$xvfb" -a -s "-screen 0 1280x1200x24" \
            "$game" --data-dir "$data" "$@" >"$log" 2>&1 || fail "$what exited with $?"
    else
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" "$@" >"$log" 2>&1 ||
            fail "$what exited with $?"
    fi
    grep -q "running headless" "$log" || windowed=$((windowed + 1))
    check_start "$what"
    note_status
    reached=0
}

rm -rf "$work"
mkdir -p "$data" || fail "cannot make $work"

full_run "the first run" --headless --seconds 30
[ -s "$data/SavedGame.pelm" ] || fail "the first run wrote no save"

began=$(date +%s)
done_kills=0
terms=0
realtime=0
while [ "$done_kills" -lt "$kills" ] && [ $(($(date +%s) - began)) -lt "$budget" ]; do
    done_kills=$((done_kills + 1))
    rm -f "$log"  # so that the wait below cannot read the last run's log
    # A run stopped while the file thread still reads the save ends with that read's memory live; the
    # leak check belongs to the runs that end on their own.
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --headless --data-dir "$data" --seconds 1000000 >"$log" 2>&1 &
    pid=$!
    if [ $((done_kills % 7)) -eq 0 ]; then
        # A signal before the run has set up its handlers would end it the default way.
        tries=0
        until grep -q "Loading" "$log" 2>/dev/null || [ "$tries" -ge 200 ]; do
            sleep_ms 50
            tries=$((tries + 1))
        done
        sleep_ms "$(random_below "$longest")"
        kill -TERM "$pid"
        wait "$pid"
        status=$?
        terms=$((terms + 1))
        [ "$status" -eq 0 ] || fail "kill $done_kills: a run ended by SIGTERM exited with $status"
        grep -q "stopped by signal" "$log" || fail "kill $done_kills: the run did not stop on SIGTERM"
    else
        sleep_ms "$(random_below "$longest")"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    check_start "kill $done_kills"
    note_status

    if [ $((done_kills % 10)) -eq 5 ]; then
        # On the real clock, behind the headless clock: its progress must count.
        realtime_run "the real-time run after kill $done_kills" --seconds 4
        before=$(started_at)
        full_run "the headless run after the real-time run" --headless --seconds 5
        after=$(started_at)
        [ -n "$before" ] && [ -n "$after" ] && [ "$after" -gt "$before" ] ||
            fail "the real-time run's play was lost (${before:-?} s, then ${after:-?} s)"
        realtime=$((realtime + 1))
    fi
done

full_run "the run after the last kill" --headless --seconds 5
[ -n "$(started_at)" ] || fail "the last run did not go on from a save"

echo "kill runs: ok ($done_kills kills, $terms of them by SIGTERM, $realtime runs after them on the real clock" \
    "($windowed of them in a window)," \
    "$(($(date +%s) - began)) s, $best s played, a killed run at most $ahead s of play ahead of its save)"
