// Boards as text, for diagnosis and tests: 10 lines of 10 characters, row 1 (top) first, column
// 1 leftmost; '.' an empty cell, '1'..'7' the kinds; an optional line "special C,R"; blank lines
// and lines starting with '#' are ignored. Several boards are separated by a line "---".
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/board.h"

namespace vorlint {

struct BoardText {
  Board scanned;                   // as the reader's scan would leave it, not yet checked
  BoardCell specialCell{-1, 0};
};

// The boards of `text` in order, or a message naming the line and what is wrong with it.
std::variant<std::vector<BoardText>, std::string> ParseBoards(std::string_view text);

// Ten lines of ten characters, the format above without the special line.
std::string FormatBoard(const Board& board);

}  // namespace vorlint
