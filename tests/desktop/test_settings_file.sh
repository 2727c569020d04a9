#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file on a nearly full disk and with junk where locks are kept:
# the config folder is a real 64 KiB tmpfs, filled to leave 0, 4, 8 and 12 KiB,
# then given a folder, a dangling link or an empty file at each lock path. Each
# time the window answers and play goes on (a move, then New deal, which writes
# the statistics), and the file keeps every line the program does not own byte
# for byte: it is never emptied or cut, whatever could not be written.
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: this test mounts a tmpfs, which needs root"
  exit 0
fi
source "$(dirname "$0")/lib.sh"
command -v mount >/dev/null || fail "mount is not installed"
desktop_start
FOLDER="$XDG_CONFIG_HOME/Xol software"
FILE="$FOLDER/Vesk.conf"
OWNED='^(StartCount|Zoom|Won|Lost|Unfinished|Deals|PlayerWindows|ComputerWindows|Run|BestRun|WorstRun)='
mount -t tmpfs -o size=64k,mode=700 vesk-settings "$XDG_CONFIG_HOME" || fail "cannot mount a tmpfs"
settings_cleanup() {
  [ -n "$VESK_PID" ] && kill "$VESK_PID" 2>/dev/null && wait "$VESK_PID" 2>/dev/null
  umount "$XDG_CONFIG_HOME" 2>/dev/null || true
  desktop_cleanup
}
trap settings_cleanup EXIT

# A hand-edited file of two pages (8 KiB on the tmpfs): CRLF, a comment, a
# group the program does not know, a byte that is not UTF-8.
write_file() {
  rm -rf "$FOLDER"
  mkdir -p "$FOLDER"
  {
    printf '; kept by hand\r\n[General]\r\nStartCount=5\r\n\r\n[Statistics]\r\nUnfinished=3\r\n\r\n[Notes]\r\n'
    for i in $(seq 1 120); do printf 'Line%03d=caf\xe9 %s\r\n' "$i" "the rest of this line fills the file"; done
  } >"$FILE"
  cp "$FILE" "$DESKTOP_HOME/before.conf"
}
free_bytes() { echo $(($(stat -f -c '%a * %S' "$XDG_CONFIG_HOME"))); }
# Leaves $1 KiB free on the tmpfs.
fill_to() {
  rm -f "$XDG_CONFIG_HOME/filler"
  local free
  free=$(free_bytes)
  [ "$free" -ge $(($1 * 1024)) ] || fail "only $free bytes free before filling"
  head -c $((free - $1 * 1024)) /dev/zero >"$XDG_CONFIG_HOME/filler" 2>/dev/null || true
  [ "$(free_bytes)" = $(($1 * 1024)) ] || fail "$(free_bytes) bytes free, not $(($1 * 1024))"
}
# The main window among the program's windows titled Vesk: the widest one.
table_window() {
  local w best="" most=0 width
  for w in $(xdotool search --onlyvisible --name '^Vesk$' 2>/dev/null); do
    width=$(xwininfo -id "$w" | sed -n 's/^ *Width: //p')
    [ "$width" -gt "$most" ] && { most=$width; best=$w; }
  done
  echo "$best"
}
trace_has() { [ -f "$TRACE" ] && grep -q "$1" "$TRACE"; }
alive() { kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"; }

# One start of the program, played until a move has ended and then left by
# New deal and Exit. Sets TOLD when a message box came at the start.
play_once() {
  TRACE="$DESKTOP_HOME/trace-$1.jsonl"
  rm -f "$TRACE"
  TOLD=no
  vesk_start --seed "$1" --trace "$TRACE"
  wait_window '^Vesk$' >/dev/null
  # Either the match starts, or a box tells why the start counter could not
  # be kept and the match waits for New deal.
  local i
  for i in $(seq 1 400); do
    trace_has '"ev":"deal"' && break
    [ "$(visible_windows)" -ge 2 ] && { TOLD=yes; break; }
    alive
    sleep 0.05
  done
  TABLE=$(table_window)
  if [ "$TOLD" = yes ]; then
    local box
    for box in $(xdotool search --onlyvisible --name '^Vesk$'); do [ "$box" != "$TABLE" ] && break; done
    wait_painted "$box"
    focus_window "$box"
    press_key Return
    wait_visible_windows 1
    focus_window "$TABLE"
    press_key alt+g
    wait_visible_windows 2
    press_key n
  fi
  for i in $(seq 1 400); do trace_has '"ev":"deal"' && break; alive; sleep 0.05; done
  trace_has '"ev":"deal"' || fail "no match started"
  play_until_a_move "$TABLE"
  focus_window "$TABLE"
  press_key alt+g
  wait_visible_windows 2
  press_key n
  for i in $(seq 1 400); do trace_has '"ev":"abort"' && break; alive; sleep 0.05; done
  trace_has '"ev":"abort"' || fail "New deal did not leave the match"
  # Exit; a box that tells of unwritten changes is answered.
  focus_window "$TABLE"
  press_key alt+g
  wait_visible_windows 2
  press_key e
  for i in $(seq 1 400); do
    kill -0 "$VESK_PID" 2>/dev/null || break
    if has_window '^Vesk$'; then
      focus_window "$(xdotool search --onlyvisible --name '^Vesk$' | head -n 1)" 2>/dev/null || true
      press_key Return
    fi
    sleep 0.05
  done
  vesk_wait_exit
  [ "$VESK_STATUS" = 0 ] || fail "vesk ended with status $VESK_STATUS: $(cat "$DESKTOP_HOME/vesk.out")"
}

# Every line the program does not own is as it was, and the owned ones are
# the old values or counted on from them. Prints "kept" or "counted".
check_file() {
  [ -s "$FILE" ] || fail "$1: the settings file is empty or gone"
  cmp -s <(grep -avE "$OWNED" "$FILE") <(grep -avE "$OWNED" "$DESKTOP_HOME/before.conf") ||
    fail "$1: lines the program does not own changed: $(diff <(grep -avE "$OWNED" "$DESKTOP_HOME/before.conf") <(grep -avE "$OWNED" "$FILE") | head -n 5)"
  local start unfinished
  start=$(sed -n 's/^StartCount=\([0-9]*\)\r$/\1/p' "$FILE")
  unfinished=$(sed -n 's/^Unfinished=\([0-9]*\)\r$/\1/p' "$FILE")
  ls -a "$FOLDER" | grep -q '\.new-' && fail "$1: a new copy was left: $(ls -a "$FOLDER")"
  if cmp -s "$FILE" "$DESKTOP_HOME/before.conf"; then
    echo kept
  elif [ "$start" = 6 ] && [ "$unfinished" = 4 ]; then
    echo counted
  else
    fail "$1: StartCount is '$start' and Unfinished '$unfinished', neither the old values nor counted on"
  fi
}

seed=3
for left in 0 4 8 12; do
  note "$left KiB left on the disk"
  write_file
  fill_to "$left"
  play_once $seed
  seed=$((seed + 1))
  got=$(check_file "$left KiB left") || exit 1
  note "$left KiB left: the file was $got; a box told of it: $TOLD"
  [ "$got" = kept ] && [ "$TOLD" = no ] && fail "$left KiB left: nothing was written and nothing was told"
  [ "$left" = 0 ] && [ "$got" != kept ] && fail "with no space left the file changed"
  [ "$left" = 12 ] && [ "$got" != counted ] && fail "with 12 KiB left the start and the match were not counted"
done
rm -f "$XDG_CONFIG_HOME/filler"

for lock in Vesk.conf.writer-lock Vesk.conf.lock Vesk.conf.update-lock; do
  for junk in folder dangling-link empty-file; do
    note "$junk at $lock"
    write_file
    case $junk in
      folder) mkdir -p "$FOLDER/$lock/inside" ;;
      dangling-link) ln -s "$FOLDER/nowhere" "$FOLDER/$lock" ;;
      empty-file) : >"$FOLDER/$lock" ;;
    esac
    play_once $seed
    seed=$((seed + 1))
    got=$(check_file "$junk at $lock") || exit 1
    note "$junk at $lock: the file was $got; a box told of it: $TOLD"
    [ -e "$FOLDER/nowhere" ] && fail "the dangling link at $lock was followed"
    if [ "$lock" = Vesk.conf.writer-lock ] && [ "$junk" != empty-file ]; then
      [ "$got" = kept ] && [ "$TOLD" = yes ] || fail "$junk at our own lock: not told, or written through it"
    else
      [ "$got" = counted ] || fail "$junk at $lock stopped the file being written"
    fi
  done
done
echo "settings file: all checks passed"
