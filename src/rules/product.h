// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who the product is and how to reach its makers: the error log names the
// address, the settings store lies under the organisation. The texts only the
// dialogs show are in ui/product_texts.h.
namespace vesk::product {

inline constexpr const char* Name = "Vesk";
inline constexpr const char* ContactAddress = "vesk@xolsoft.org";

// The settings store: organisation and application, so the start counter lies
// under "Xol software/Vesk" on every platform.
inline constexpr const char* Organisation = "Xol software";
inline constexpr const char* SettingsApplication = "Vesk";

}  // namespace vesk::product
