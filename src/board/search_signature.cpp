#include "board/search_signature.h"

namespace vorlint {

void SearchSignature::AddWord(int32_t word) {
  const auto bits = static_cast<uint32_t>(word);
  for (int shift = 0; shift < 32; shift += 8) {
    value_ ^= (bits >> shift) & 0xFF;
    value_ *= 1099511628211ull;
  }
}

void SearchSignature::Add(const BestMove& move) {
  const MoveOutcome& o = move.outcome;
  const int32_t words[] = {move.column,  move.row,     move.targetColumn, move.targetRow,
                           o.cleared,    o.chainSteps, o.comboSize,       o.lastKind,
                           o.specialHit, o.groupsLeft};
  for (const int32_t word : words) AddWord(word);
}

}  // namespace vorlint
