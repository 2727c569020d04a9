#pragma once
// Settings of the product: who makes it and how to reach them. Kept here once.
namespace vesk::product {

inline constexpr const char* Name = "Vesk";
inline constexpr const char* ContactAddress = "vesk@xolsoft.org";

}  // namespace vesk::product
