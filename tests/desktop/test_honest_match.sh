#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole match of the window test, by clicks and key presses, against the
# honest computer.
VESK_E2E_OPPONENT=honest exec bash "$(dirname "$0")/test_e2e_match.sh"
