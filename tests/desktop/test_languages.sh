#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program follows the desktop's language: with LANGUAGE=de and =fr the
# introduction has its translated title, the menus open by their translated
# letters onto the translated Statistics dialog, a damaged settings file is
# told in a box and left as it is, and the keys that play the stored window
# game write the stored (English) trace byte for byte.
source "$(dirname "$0")/lib.sh"
desktop_start
stored="$(cd "$(dirname "$0")/.." && pwd)/trace/stored/window_seed7.jsonl"

# language, introduction's title, the Game menu's letter, Statistics' letter and title
check_language() {
  local lang=$1 intro=$2 game=$3 stats=$4 title=$5
  note "$lang: introduction and menus"
  rm -rf "$XDG_CONFIG_HOME/Xol software"
  LANGUAGE=$lang vesk_start --seed 1
  local dlg table
  dlg=$(wait_window "^$intro\$")
  focus_window "$dlg"
  press_key Return
  wait_window_gone "^$intro\$"
  table=$(wait_window "^Vesk$")
  focus_window "$table"
  xdotool key --clearmodifiers --delay 60 "alt+$game" "$stats"
  dlg=$(wait_window "^$title\$")
  wait_painted "$dlg"
  shot "language_${lang}_statistics"
  focus_window "$dlg"
  press_key Escape
  wait_window_gone "^$title\$"
  kill "$VESK_PID" 2>/dev/null || true
  wait "$VESK_PID" 2>/dev/null || true
}

check_language de "Einführung" s s "Statistik"
check_language fr "Introduction" j s "Statistiques"

# A damaged settings file under LANGUAGE=de: the start counter's box comes up
# (its German words are checked in the ui tests), the match waits for it, and
# the file stays byte for byte.
note "de: a damaged settings file"
conf="$XDG_CONFIG_HOME/Xol software/Vesk.conf"
mkdir -p "$(dirname "$conf")"
printf '[General]\nStartCount=3\nno sign here\n' >"$conf"
cp "$conf" "$DESKTOP_HOME/damaged.conf"
LANGUAGE=de vesk_start --seed 1
wait_window "^Vesk$" >/dev/null
wait_visible_windows 2
box=""
narrowest=100000
for w in $(xdotool search --onlyvisible --pid "$VESK_PID"); do
  width=$(xwininfo -id "$w" | sed -n 's/^ *Width: //p')
  [ "$width" -lt "$narrowest" ] && { narrowest=$width; box=$w; }
done
wait_painted "$box"
shot "language_de_damaged_settings"
focus_window "$box"
press_key Return
wait_visible_windows 1
cmp -s "$conf" "$DESKTOP_HOME/damaged.conf" || fail "de: the damaged file was changed: $(cat "$conf")"
kill "$VESK_PID" 2>/dev/null || true
wait "$VESK_PID" 2>/dev/null || true

# The trace is the contract with the checkers: the same in every language.
for lang_keys in de:s es:j pl:g xx:g; do
  lang=${lang_keys%%:*} game=${lang_keys##*:}
  [ "$lang" = xx ] && [ ! -e "$VESK_BIN/../src/ui/i18n/vesk_xx.qm" ] && continue
  note "$lang: the stored trace"
  LANGUAGE=$lang vesk_start_game 7
  play_stored_keys "$game"
  wait_trace_bytes "$(wc -c <"$stored")"
  cmp -s "$TRACE" "$stored" \
    || fail "$lang: another trace: $(diff "$stored" "$TRACE" | head -n 6 | cut -c 1-300)"
  kill "$VESK_PID" 2>/dev/null || true
  wait "$VESK_PID" 2>/dev/null || true
done
note "ok"
