#include "ui/start_counter.h"

#include <limits>

namespace vesk {

int32_t NextStartCount(std::optional<int32_t> stored) {
  if (!stored) return 0;
  if (*stored == std::numeric_limits<int32_t>::max()) return *stored;
  const int32_t n = *stored + 1;
  return n == 30 ? 0 : n;
}

StartCountStep StepStartCount(const SettingsStore& store) {
  int32_t n = 0;
  std::string failure = store.Update([&n](const SettingsSnapshot& now, SettingChanges& changes) {
    const SettingValue stored = now.Get(StartCountKey);
    if (!stored.problem.empty()) return stored.problem;
    n = NextStartCount(stored.value ? std::optional<int32_t>(static_cast<int32_t>(*stored.value)) : std::nullopt);
    changes.Set(StartCountKey, n);
    return std::string();
  });
  if (!failure.empty()) return {std::nullopt, std::move(failure)};
  return {n, {}};
}

std::optional<int32_t> FormShow(const StartCountStep& stepped, const FormShowSteps& steps) {
  if (!stepped.written) {
    if (steps.message)
      steps.message("The start counter could not be kept.\n\n" + stepped.failure +
                    "\n\nNothing in the settings has been changed. \"New deal\" in the "
                    "\"Game\" menu starts a match.");
    return std::nullopt;
  }
  if (*stepped.written == 0 && steps.introduction) steps.introduction();
  if (steps.startMatch) steps.startMatch();
  return stepped.written;
}

std::optional<int32_t> FormShow(const SettingsStore& store, const FormShowSteps& steps) {
  return FormShow(StepStartCount(store), steps);
}

}  // namespace vesk
