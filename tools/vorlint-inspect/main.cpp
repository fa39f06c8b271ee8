// vorlint-inspect: the program's own eyes and brain on demand.
//   vorlint-inspect board [FILE|-]            board text in, best move and status out
//   vorlint-inspect bench FILE [--repeat N]   time the move search on boards separated by '---'
//   vorlint-inspect settings FILE             what the program would load from a settings file
// Malformed input ends with exit code 2 and a message that names the line or the problem.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/move_play.h"
#include "inspect_settings.h"

namespace vorlint {
namespace {

constexpr int kBadInput = 2;

int Usage() {
  std::cerr << "usage: vorlint-inspect board [FILE|-]\n"
               "       vorlint-inspect bench FILE [--repeat N]\n"
               "       vorlint-inspect settings FILE\n";
  return kBadInput;
}

int Fail(const std::string& where, const std::string& problem) {
  std::cerr << "vorlint-inspect: " << where << ": " << problem << "\n";
  return kBadInput;
}

bool ReadInput(const std::string& path, std::string& text) {
  std::ostringstream content;
  if (path == "-") {
    content << std::cin.rdbuf();
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    content << file.rdbuf();
  }
  text = content.str();
  return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

int InspectBoard(const std::string& path) {
  std::string text;
  if (!ReadInput(path, text)) return Fail(path, "cannot read the file");
  auto parsed = ParseBoards(text);
  if (auto* problem = std::get_if<std::string>(&parsed)) return Fail(path, *problem);
  const auto& boards = std::get<std::vector<BoardText>>(parsed);
  if (boards.size() != 1) return Fail(path, "expected one board, found " + std::to_string(boards.size()));
  const BoardVerdict verdict = AcceptBoard(boards.front().scanned, boards.front().specialCell);
  if (!verdict.Playable()) {
    std::cout << "status " << Quoted(verdict.status) << "\n";
    return 0;
  }
  const BestMove best = FindBestMove(verdict.ready);
  if (!best.Found()) {
    std::cout << "best none\nstatus " << Quoted(kNoMoveCaption) << "\n";
    return 0;
  }
  const MoveOutcome& o = best.outcome;
  std::cout << "best " << best.column << "," << best.row << " to " << best.targetColumn << "," << best.targetRow
            << " cleared " << o.cleared << " chain " << o.chainSteps << " combo " << o.comboSize << " last "
            << o.lastKind << " special " << (o.specialHit ? 1 : 0) << " groups " << o.groupsLeft << "\n";
  const MoveReport report = ReportMove(best);
  std::cout << "status " << Quoted(report.caption) << (report.bold.value_or(false) ? " bold" : "") << "\n";
  return 0;
}

int Bench(const std::string& path, int repeat) {
  std::string text;
  if (!ReadInput(path, text)) return Fail(path, "cannot read the file");
  auto parsed = ParseBoards(text);
  if (auto* problem = std::get_if<std::string>(&parsed)) return Fail(path, *problem);
  std::vector<ReadyBoard> boards;
  for (const BoardText& board : std::get<std::vector<BoardText>>(parsed)) {
    const BoardVerdict verdict = AcceptBoard(board.scanned, board.specialCell);
    if (!verdict.Playable()) {
      return Fail(path, "board " + std::to_string(boards.size() + 1) + " cannot be played: " + verdict.status);
    }
    boards.push_back(verdict.ready);
  }
  int64_t checksum = 0;  // keeps the searches from being optimised away
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeat; ++i)
    for (const ReadyBoard& board : boards) checksum += FindBestMove(board).outcome.cleared;
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const int64_t searches = static_cast<int64_t>(repeat) * static_cast<int64_t>(boards.size());
  char perSearch[32];
  std::snprintf(perSearch, sizeof perSearch, "%.2f", spent.count() / static_cast<double>(searches));
  std::cout << "boards " << boards.size() << " searches " << searches << " microseconds-per-search " << perSearch
            << "\n";
  return checksum < 0 ? 1 : 0;
}

int Run(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "board") {
    if (argc > 3) return Usage();
    return InspectBoard(argc == 3 ? argv[2] : "-");
  }
  if (command == "settings") return InspectSettings(argc - 1, argv + 1, std::cout, std::cerr);
  if (command == "bench") {
    if (argc != 3 && argc != 5) return Usage();
    int repeat = 1;
    if (argc == 5) {
      const std::string option = argv[3], value = argv[4];
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), repeat);
      if (option != "--repeat" || error != std::errc{} || end != value.data() + value.size() || repeat < 1) {
        return Fail("--repeat", "expected a whole number of at least 1, got " + Quoted(value));
      }
    }
    return Bench(argv[2], repeat);
  }
  return Usage();
}

}  // namespace
}  // namespace vorlint

int main(int argc, char** argv) { return vorlint::Run(argc, argv); }
