// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts said in the player's language by code that has no Qt translation at
// hand: the sentences are marked for the translators, and the caller hands in
// the translation to say them through.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for the translators; it is read translated where it is said.
#ifndef VESK_TRANSLATE_NOOP
#define VESK_TRANSLATE_NOOP(context, text) text
#endif

namespace vesk {

// Takes an English text marked for the translators, gives the player's.
using Translate = std::function<std::string(const char* english)>;

// The text through translate; the English itself without one.
std::string Said(const Translate& translate, const char* english);

// %1 to %9 of sentence replaced by args in one pass, so that a "%2" in an
// argument (a file's name) stays as it is.
std::string Filled(std::string_view sentence, const std::vector<std::string>& args);

}  // namespace vesk
