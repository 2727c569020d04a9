#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the template and every language's file up to date with the texts in
# the sources: new texts come in unfinished, texts gone are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$LUPDATE" -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VESK_TRANSLATE_NOOP src -ts translations/vesk.ts
for ts in translations/vesk_*.ts; do
  "$LUPDATE" -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VESK_TRANSLATE_NOOP src -ts "$ts"
done
