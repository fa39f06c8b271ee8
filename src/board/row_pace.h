// The pace at which the game raises rows, as the player learns it from what it sees before each
// move: the warning light, the rows that rose since the last move, and the time. Nothing of any
// game's rules is built in: rows that come after a count of moves come at the same count each
// time, with the light lit on the move before each; rows on a clock at the same time apart whatever
// the moves do, the light lit for a while before each. While the light keeps to the moves, the moves
// are counted; once it has not, the time tells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorlint {

// What the player can tell of the next rows before a move.
struct RowOutlook {
  bool warned = false;  // the warning light is lit: a row rises after this move
  // Moves from now until the next row rises (1: right after this move) and moves between rows,
  // as far as the pace has been seen; 0 while it is not known.
  float movesToRow = 0;
  float movesPerRow = 0;
  bool PaceKnown() const { return movesPerRow > 0; }
  friend bool operator==(const RowOutlook&, const RowOutlook&) = default;
};

class RowPace {
 public:
  // The rows kept to learn the pace from: the latest ones, so that a pace that changes is
  // followed within a few rows.
  static constexpr int kRowsKept = 8;

  // A board about to be played, seen at tick `now` with the warning light `warned`. `risen`: the
  // rows known to have risen since the last board looked at, or -1 when the board changed in
  // another way too (a row that set off a clear looks so); a light lit before the last move then
  // tells that its row rose.
  RowOutlook Look(int32_t now, bool warned, int risen);
  // The board of the last look was played: one move.
  void Moved() { ++moves_; }
  // The game showed something other than its board (a dialog): another level or game follows,
  // whose rows count from its start. The pace learnt so far stays.
  void Interrupt() { interrupted_ = true; }

 private:
  struct Spacing {
    std::array<float, kRowsKept> kept{};
    int count = 0;  // spacings seen, of which the last kRowsKept are kept
    void Add(float value) { kept[static_cast<size_t>(count++ % kRowsKept)] = value; }
    int Size() const { return count < kRowsKept ? count : kRowsKept; }
    float Mean() const;
    // The spread about the mean as a share of it: 0 for a pace kept exactly.
    float Spread() const;
  };
  void RowsRose(int rows, int32_t now);
  bool OnTheClock() const;

  // Looks after a move since the last one at which the light did not tell the rows that rose:
  // lit before the move and no row, or a row without it.
  static constexpr int kLooksToTrustTheLight = 2 * kRowsKept;

  bool looked_ = false;        // a board was looked at in this level or game
  bool interrupted_ = false;
  bool lastWarned_ = false;
  int32_t lastLook_ = 0;
  int64_t moves_ = 0;          // moves made, all told
  int64_t movesAtLook_ = 0;    // at the last look
  // The last row seen, or the start of the level or game when none was seen in it yet.
  bool rowSeen_ = false;
  int64_t lastRowMoves_ = 0;
  int32_t lastRowTick_ = 0;
  Spacing movesApart_;         // moves between rows
  Spacing msApart_;            // milliseconds between rows
  float msPerMove_ = 0;        // the time a move takes, looks to look; 0 until measured
  int lightKeptFor_ = 0;       // looks after a move since the light last failed to tell the rows
  bool lightFailed_ = false;   // it ever did
};

}  // namespace vorlint
