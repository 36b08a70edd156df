#!/usr/bin/env bash
# Checks zelkcheck in a real terminal (tmux): the start-up after a screen full
# of text, the shell's screen brought back after X, after Ctrl-C and after a
# fatal stop or an input/output failure (its line still readable), the size notice at 80x25, an
# arrow key at a line prompt, and the start-up lines whole from a directory whose path is longer
# than the screen is wide.
#
#   tests/terminal/check-terminal.sh [path/to/zelkcheck]   (default build/zelkcheck)
#
# Prints one line per check; the status is the number of checks that failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$root/build/zelkcheck}")
[ -x "$program" ] || { echo "check-terminal: no program at $program" >&2; exit 1; }
command -v tmux >/dev/null || { echo "check-terminal: tmux is not installed" >&2; exit 1; }

work=$(mktemp -d)
socket="zelkcheck-check-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT
failed=0

# A working directory of a contest without logs; `no-datefile` leaves out
# the file without which the program stops at start-up.
contest() {
  local dir=$work/$1
  mkdir -p "$dir"/{logs,bwr,brc,rpt,receipt}
  : >"$dir/BADCALLS.DAT"
  : >"$dir/ZELK.DBA"
  [ "${2-}" = no-datefile ] || printf '2025-07-12 = 0\r\n2025-07-13 = 1\r\n' >"$dir/DATEFILE"
  echo "$dir"
}

# start COLUMNS ROWS: a shell in a fresh terminal, its screen filled with
# numbered lines first. The new session is made before the last one is
# ended: a server left without a session shuts down, and a command sent to it
# meanwhile fails with "server exited unexpectedly".
session=0
start() {
  local previous=$session
  session=$((session + 1))
  tmux_ new-session -d -s "s$session" -x "$1" -y "$2" "env PS1='$ ' bash --norc --noprofile"
  [ "$previous" = 0 ] || tmux_ kill-session -t "s$previous"
  tmux_ send-keys -t "s$session" "for i in \$(seq 1 60); do echo shell line \$i; done" Enter
  wait_for "shell line 60" || true
}
screen_text() { tmux_ capture-pane -p -t "s$session"; }
# wait_for TEXT: until the terminal shows it (5 seconds at most).
wait_for() {
  local tries=0
  until screen_text | grep -qF -- "$1"; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || return 1
    sleep 0.05
  done
}
# run DIR: starts the program in DIR; the shell prints its status after it.
run() { tmux_ send-keys -t "s$session" "cd '$1' && '$program'; echo status=\$?" Enter; }
keys() { tmux_ send-keys -t "s$session" "$@"; }

check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    echo "--- the terminal showed:"
    screen_text | sed 's/^/  | /'
    failed=$((failed + 1))
  fi
}
shows() { wait_for "$1"; }
lacks() { ! screen_text | grep -qF -- "$1"; }
shows_and_lacks() { shows "$1" && lacks "$2"; }

# 1. Start-up after a screen full of text, X brings the shell's screen back.
dir=$(contest plain)
start 80 50
run "$dir"
check "start-up on a cleared screen of its own" shows_and_lacks "Press any key to continue..." "shell line"
check "no size notice at 80x50" lacks "need 50 rows"
keys " "
check "the main menu" shows "Enter desired command"
keys X
check "after X the shell's screen is back" shows "status=0"
check "after X the shell's lines are there again" shows_and_lacks "shell line 60" "Enter desired command"

# 2. Ctrl-C at the start-up key wait.
start 80 50
run "$dir"
shows "Press any key to continue..." || true
keys C-c
check "after Ctrl-C the shell's screen is back (status 130)" shows "status=130"
check "after Ctrl-C the shell's lines are there again" shows_and_lacks "shell line 60" "Press any key"

# 3. A fatal stop: no DATEFILE. Its line stays readable on the shell's screen.
start 80 50
run "$(contest stop no-datefile)"
check "after a fatal stop the status is 1" shows "status=1"
check "the fatal line is readable afterwards" \
  shows_and_lacks "You have no DATEFILE present - you will need this before you can convert" "Here is your"

# An input/output failure: no bwr directory for the binary log that command
# A converts first.
dir_io=$(contest io)
rmdir "$dir_io/bwr"
printf 'START-OF-LOG: 3.0\r\nQSO: 14000 CW 2025-07-12 1200 K1ABC 599 8 W1AW 599 8\r\n' \
  >"$dir_io/logs/K1ABC.log"
start 80 50
run "$dir_io"
shows "Press any key to continue..." || true
keys " " A A
check "after an input/output failure the status is 2" shows "status=2"
check "the failure's line is readable afterwards" \
  shows_and_lacks 'I/O error: cannot create file: BWR\K1ABC.BWR' "Enter desired command"

# 4. The size notice at 80x25.
start 80 25
run "$dir"
check "size notice at 80x25" shows "The terminal is 80x25: the utility menu and the review screen need 50 rows"
keys " " X
shows "status=0" || true

# 5. A left arrow at a line prompt stays out of the answer.
start 80 50
run "$dir"
shows "Press any key to continue..." || true
keys " " R
shows "Call of log for report card" || true
keys K 1 Left A B C Enter
check "an arrow key at a line prompt is not taken into the call" shows "No log found for K1ABC!!"
keys Enter X
shows "status=0" || true
holds() { printf '%s' "$2" | cmp -s - "$1"; }
check "ZELKLOG.DAT holds the call without the arrow's bytes" \
  holds "$dir/ZELKLOG.DAT" $'No log found for K1ABC\r\n'

# 6. Start-up from a directory whose path is longer than 80 characters, with
# a country file of its own: the lines naming it wrap onto the next row, and
# every line after them starts below, whole.
long_dir=$(contest "$(printf 'a%.0s' $(seq 1 50))/contest-directory-of-the-committee-with-a-long-name")
printf 'Germany: 14: 28: EU: 51: -10: -1.0: DL:\r\n    DL,DK;\r\n' >"$long_dir/CTY.DAT"
printf 'DL1AVC DL1ABC\r\n' >"$long_dir/BADCALLS.DAT"
start 80 50
run "$long_dir"
shows "Press any key to continue..." || true
joined() { tmux_ capture-pane -p -J -t "s$session"; }
line_whole() { joined | grep -qxF -- "$1"; }
startup_whole() {
  line_whole "There were 1 countries loaded in from $long_dir/CTY.DAT" &&
    line_whole "There were 1 bad calls loaded in from BADCALLS.DAT" &&
    line_whole "There were 0 entries found in ZELK.DBA." &&
    line_whole "Only 1 countries were loaded in from $long_dir/CTY.DAT; a full country file has over 300" &&
    line_whole "Press any key to continue..."
}
check "start-up lines whole from a path of ${#long_dir} characters" startup_whole
keys " " X
shows "status=0" || true

echo "check-terminal: $failed checks failed"
exit "$failed"
