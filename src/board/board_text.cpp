/*
 * Parses boards from text line by line and writes a board back as text. ParseBoards fills
 * `current` row by row until a "---" line or the end of the input hands it to the `finish` lambda.
 * That lambda shares `rows`, `hasSpecial` and `lineNumber` with the loop, and keeps a board only
 * when it has exactly kBoardSize rows. The first problem found ends the parse and is returned as a
 * message naming its line.
 */
#include "board/board_text.h"

#include <charconv>

namespace vorlint {

namespace {

std::string AtLine(int line, const std::string& problem) { return "line " + std::to_string(line) + ": " + problem; }

// "C,R" with both in 1..10, or false.
bool ParseCell(std::string_view text, BoardCell& cell) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const auto number = [](std::string_view part, int32_t& value) {
    // The whole part must be consumed, so "3 " or "1,2,3" (whose second part is "2,3") fails; a
    // negative number parses but then fails the range check.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc{} && end == part.data() + part.size() && value >= 1 && value <= kBoardSize;
  };
  return number(text.substr(0, comma), cell.column) && number(text.substr(comma + 1), cell.row);
}

}  // namespace

std::variant<std::vector<BoardText>, std::string> ParseBoards(std::string_view text) {
  std::vector<BoardText> boards;
  BoardText current;
  int rows = 0;
  bool hasSpecial = false;
  int lineNumber = 0;
  // Closes the board in hand at a "---" line or at the end of the input.
  const auto finish = [&](bool atEnd) -> std::string {
    // Nothing has been read since the last close, so repeated "---" lines or a trailing "---" add
    // no empty board.
    if (rows == 0 && !hasSpecial) return {};
    // A lone special line with no rows fails here. In that case `lineNumber` is the "---" line
    // that closed the board.
    if (rows != kBoardSize) {
      const std::string problem = "a board needs 10 rows, this one has " + std::to_string(rows);
      return atEnd ? "at the end of the input: " + problem : AtLine(lineNumber, problem);
    }
    boards.push_back(current);
    // Resetting `current` puts specialCell back to {-1, 0} for a board without a special line.
    current = BoardText{};
    rows = 0;
    hasSpecial = false;
    return {};
  };
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final line without '\n' is taken whole, and a trailing '\n' leaves `text` empty, so no
    // extra line is counted.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comments and blank lines may sit inside a board and do not count as rows.
    if (line.empty() || line.front() == '#') continue;
    if (line == "---") {
      if (std::string problem = finish(false); !problem.empty()) return problem;
      continue;
    }
    if (line.starts_with("special ")) {
      if (hasSpecial) return AtLine(lineNumber, "a second special line for one board");
      if (!ParseCell(line.substr(8), current.specialCell)) {
        return AtLine(lineNumber, "expected \"special C,R\" with C and R from 1 to 10");
      }
      hasSpecial = true;
      continue;
    }
    // This check comes before the length check, so an eleventh row is reported as extra even when
    // its length is also wrong.
    if (rows == kBoardSize) return AtLine(lineNumber, "more than 10 rows (separate boards with ---)");
    if (line.size() != kBoardSize) {
      return AtLine(lineNumber, "a row needs 10 characters, this one has " + std::to_string(line.size()));
    }
    // `rows` is raised first, so it is the 1-based row number of this line.
    ++rows;
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      const char ch = line[c - 1];
      if (ch == '.') continue;
      if (ch < '1' || ch > '0' + kStar) {
        return AtLine(lineNumber, std::string("column ") + std::to_string(c) + ": '" + ch +
                                      "' is not a kind (use '.' or 1 to 7)");
      }
      // A '.' was skipped above, so that cell stays as it is in a fresh Board.
      current.scanned.At(c, rows) = static_cast<TileKind>(ch - '0');
    }
  }
  // The end of the input closes the last board, so the text needs no closing "---".
  if (std::string problem = finish(true); !problem.empty()) return problem;
  if (boards.empty()) return std::string("no board in the input");
  return boards;
}

std::string FormatBoard(const Board& board) {
  std::string text;
  for (int32_t r = 1; r <= kBoardSize; ++r) {
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      const TileKind kind = board.At(c, r);
      // The special cell is not written, so the output parses back only as the board's tiles.
      text += kind == kEmpty ? '.' : static_cast<char>('0' + kind);
    }
    text += '\n';
  }
  return text;
}

}  // namespace vorlint
