#include "ui/start_counter.h"

#include <limits>

namespace vesk {

int32_t NextStartCount(std::optional<int32_t> stored) {
  if (!stored) return 0;
  if (*stored == std::numeric_limits<int32_t>::max()) return *stored;
  const int32_t n = *stored + 1;
  return n == 30 ? 0 : n;
}

std::optional<int32_t> FormShow(const SettingsStore& store, const FormShowSteps& steps) {
  int32_t n = 0;
  const std::string failure = store.Update([&n](const SettingsSnapshot& now, SettingChanges& changes) {
    const SettingValue stored = now.Get(StartCountKey);
    if (!stored.problem.empty()) return stored.problem;
    n = NextStartCount(stored.value ? std::optional<int32_t>(static_cast<int32_t>(*stored.value)) : std::nullopt);
    changes.Set(StartCountKey, n);
    return std::string();
  });
  if (!failure.empty()) {
    if (steps.message)
      steps.message("The start counter could not be kept.\n\n" + failure +
                    "\n\nNothing in the settings has been changed. \"New deal\" in the "
                    "\"Game\" menu starts a match.");
    return std::nullopt;
  }
  if (n == 0 && steps.introduction) steps.introduction();
  if (steps.startMatch) steps.startMatch();
  return n;
}

}  // namespace vesk
