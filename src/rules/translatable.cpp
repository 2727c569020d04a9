// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/translatable.h"

namespace vesk {

// Says a text through the caller's translation, or in English when the function is empty, and
// fills numbered places in a sentence.
std::string Said(const Translate& translate, const char* english) {
  return translate ? translate(english) : std::string(english);
}

std::string Filled(std::string_view sentence, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < sentence.size(); ++i) {
    const char c = sentence[i];
    if (c == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' && sentence[i + 1] <= '9') {
      // With one argument, "%12" becomes args[0] followed by "2", and "%2" stays as written.
      const size_t n = static_cast<size_t>(sentence[i + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace vesk
