// Boards for tests of the practice game, written as ten lines of ten characters, row 1 first:
// '.' empty, '1'..'6' a plain animal, '7' a star, 'a'..'f' an animal with a bomb, 'A'..'F' an
// iced animal.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "practice/practice_board.h"
#include "practice/practice_game.h"

namespace vorlint::practice::testing {

inline PracticeBoard BoardFromText(const std::vector<std::string>& lines) {
  if (lines.size() != kRows) throw std::invalid_argument("a board has ten rows");
  PracticeBoard board;
  for (int row = 1; row <= kRows; ++row) {
    const std::string& line = lines[row - 1];
    if (line.size() != kColumns) throw std::invalid_argument("a row has ten cells: " + line);
    for (int col = 1; col <= kColumns; ++col) {
      const char c = line[col - 1];
      Tile& t = board.At(col, row);
      if (c >= '1' && c <= '7') t.kind = static_cast<uint8_t>(c - '0');
      if (c >= 'a' && c <= 'f') t = Tile{static_cast<uint8_t>(c - 'a' + 1), Variant::Bomb};
      if (c >= 'A' && c <= 'F') t = Tile{static_cast<uint8_t>(c - 'A' + 1), Variant::Ice};
    }
  }
  return board;
}

inline std::string BoardText(const PracticeBoard& board) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Tile& t = board.At(col, row);
      char c = t.Empty() ? '.' : static_cast<char>('0' + t.kind);
      if (t.variant == Variant::Bomb) c = static_cast<char>('a' + t.kind - 1);
      if (t.variant == Variant::Ice) c = static_cast<char>('A' + t.kind - 1);
      text += c;
    }
    text += '\n';
  }
  return text;
}

// The middle of a cell, where a player grabs or drops a tile.
inline PagePoint CellCentre(int col, int row) {
  const PagePoint o = CellOrigin(col, row);
  return {o.x + 22, o.y + 22};
}

// A game whose log lines are kept for the test to read.
struct LoggedGame {
  explicit LoggedGame(GameSettings settings, int64_t now = 0)
      : game(settings, [this](const std::string& line) { log.push_back(line); }, now) {}
  void Click(PagePoint p, int64_t now) {
    game.Press(p, now);
    game.Release(p, now);
  }
  void Drag(PagePoint from, PagePoint to, int64_t now) {
    game.Press(from, now);
    game.MoveTo(to, now);
    game.Release(to, now);
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> log;
  PracticeGame game;
};

}  // namespace vorlint::practice::testing
