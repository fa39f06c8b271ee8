// Tick arithmetic on the system's millisecond counter, which wraps: values are compared by their
// signed difference, so that waits and breaks stay right across the wrap.
#pragma once

#include <cstdint>

namespace vorlint {

// The tick `duration` milliseconds after `tick`, wrapping as the counter does.
inline int32_t TickAfter(int32_t tick, int32_t duration) {
  return static_cast<int32_t>(static_cast<uint32_t>(tick) + static_cast<uint32_t>(duration));
}
// How far `later` lies after `earlier` on the wrapping counter (negative when before).
inline int32_t TicksBetween(int32_t earlier, int32_t later) {
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

}  // namespace vorlint
