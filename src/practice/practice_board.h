// The rules of the board: stacks that stand on the bottom row, lift-and-drop of a tile with
// everything above it, groups of five or more that clear with their bombs and ice, gravity, and
// rows that rise from the bottom. Columns and rows count from 1, row 1 at the top.
#pragma once

#include <array>
#include <cstdint>

#include "practice/page_layout.h"

namespace vorlint::practice {

enum class Variant : uint8_t {
  Plain,
  Bomb,  // clears its eight neighbours with it
  Ice,   // clears its whole row with it
};

struct Tile {
  uint8_t kind = 0;  // 0 empty, 1..6 an animal, 7 a star
  Variant variant = Variant::Plain;
  bool markAtB = false;  // where the tile's art carries its marking colour; stars always at A
  bool Empty() const { return kind == 0; }
  friend bool operator==(const Tile&, const Tile&) = default;
};

// One flag per cell, indexed [col - 1][row - 1].
using CellMask = std::array<std::array<bool, kRows>, kColumns>;
// How many rows each tile fell, indexed like CellMask by its cell after the fall.
using FallRows = std::array<std::array<uint8_t, kRows>, kColumns>;

struct ClearStep {
  CellMask cleared{};
  int count = 0;
  int stars = 0;
  int specials = 0;
};

class PracticeBoard {
 public:
  const Tile& At(int col, int row) const { return cells_[col - 1][row - 1]; }
  // Only for setting up a board: the caller keeps every column standing on the bottom row.
  Tile& At(int col, int row) { return cells_[col - 1][row - 1]; }

  int Height(int col) const;
  // The row of the column's top tile; 0 when the column is empty.
  int TopRow(int col) const;
  int TileCount() const;

  // Whether the tile at (col, row) can be lifted with everything above it and dropped onto the
  // top tile of column `target`: there is a tile, the target is another column that holds
  // tiles, and it has room for the whole stack.
  bool CanDrop(int col, int row, int target) const;
  // Performs a move that CanDrop allows.
  void Drop(int col, int row, int target);

  // The tiles that clear now: every group of five or more four-connected tiles of one kind
  // (stars group only with stars), widened by the bombs and ice among them, repeatedly.
  ClearStep FindClear() const;
  // Takes the cleared tiles away; the tiles above fall. Returns how far each tile fell.
  FallRows RemoveWithGravity(const CellMask& cleared);

  // Whether a rising row would push a tile out of the top.
  bool RiseOverflows() const;
  // Every column moves up one row and `bottom` fills row 10. Requires !RiseOverflows().
  void Rise(const std::array<Tile, kColumns>& bottom);

  friend bool operator==(const PracticeBoard&, const PracticeBoard&) = default;

 private:
  std::array<std::array<Tile, kRows>, kColumns> cells_{};
};

}  // namespace vorlint::practice
