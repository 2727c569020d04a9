// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a text for the translators where Qt's translation is not at hand;
// the ui reads it translated.
#ifndef VESK_TRANSLATE_NOOP
#define VESK_TRANSLATE_NOOP(context, text) text
#endif
