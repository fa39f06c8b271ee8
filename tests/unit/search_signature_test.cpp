// The search signature folds in every part of every answer, in order.
#include <gtest/gtest.h>

#include "board/search_signature.h"

namespace vorlint {
namespace {

uint64_t SignatureOf(std::initializer_list<BestMove> answers) {
  SearchSignature signature;
  for (const BestMove& answer : answers) signature.Add(answer);
  return signature.Value();
}

TEST(SearchSignature, EveryFieldOfAnAnswerCounts) {
  const BestMove base{3, 8, 5, 8, {11, 2, 0, 4, false, 9}};
  const uint64_t baseSignature = SignatureOf({base});
  BestMove changed[10] = {base, base, base, base, base, base, base, base, base, base};
  changed[0].column = 4;
  changed[1].row = 9;
  changed[2].targetColumn = 6;
  changed[3].targetRow = 7;
  changed[4].outcome.cleared = 12;
  changed[5].outcome.chainSteps = 1;
  changed[6].outcome.comboSize = 11;
  changed[7].outcome.lastKind = kStar;
  changed[8].outcome.specialHit = true;
  changed[9].outcome.groupsLeft = 8;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(SignatureOf({changed[i]}), baseSignature);
  }
  EXPECT_EQ(SignatureOf({base}), baseSignature);
}

TEST(SearchSignature, TheOrderOfAnswersCounts) {
  const BestMove a{3, 8, 5, 8, {11, 2, 0, 4, false, 9}}, none{};
  EXPECT_NE(SignatureOf({a, none}), SignatureOf({none, a}));
  EXPECT_NE(SignatureOf({a, a}), SignatureOf({a}));
}

}  // namespace
}  // namespace vorlint
