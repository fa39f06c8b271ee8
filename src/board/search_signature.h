// A checksum of the move search's answers, the way chess engines sign their bench: a fixed set
// of boards gives the same number until the search's behaviour changes, and then it must change
// on purpose.
#pragma once

#include <cstdint>

#include "board/move_finder.h"

namespace vorlint {

class SearchSignature {
 public:
  // Folds in one answer: source, target, landing row and every field of its outcome, in order.
  void Add(const BestMove& move);
  uint64_t Value() const { return value_; }

 private:
  void AddWord(int32_t word);
  uint64_t value_ = 14695981039346656037ull;  // FNV-1a, 64-bit, over little-endian 32-bit words
};

}  // namespace vorlint
