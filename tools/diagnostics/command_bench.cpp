/*
 * Times the move search for the bench subcommand. Every board in the file is accepted before any
 * search runs, and then each board is searched once per pass for N passes. Only the first pass
 * feeds the signature, so the signature does not change with N. Every pass adds to a sum that ends
 * in a volatile, so the repeated searches cannot be dropped.
 */
#include "command_bench.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/search_signature.h"
#include "command_io.h"

namespace vorlint {

namespace {

// The searches' results end here, so that the repeated ones cannot be optimised away.
volatile int64_t searchSink = 0;

int Usage(std::ostream& err) {
  err << "usage: vorlint-inspect bench FILE [--repeat N]\n";
  return kBadInput;
}

}  // namespace

int InspectBench(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc != 2 && argc != 4) return Usage(err);
  int repeat = 1;
  if (argc == 4) {
    const std::string option = argv[2], value = argv[3];
    if (option != "--repeat") return Fail(err, option, "unknown option (the one option is --repeat N)");
    // from_chars turns down a leading '+' or blank. The end check turns down trailing text: "5x"
    // stops at 'x'. repeat < 1 turns down 0 and negative numbers, and a number out of int range
    // sets an error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), repeat);
    if (error != std::errc{} || end != value.data() + value.size() || repeat < 1) {
      return Fail(err, "--repeat", "expected a whole number of at least 1, got " + Quoted(value));
    }
  }
  const std::string path = argv[1];
  const Input input = ReadInput(path);
  if (!input.problem.empty()) return Fail(err, path, input.problem);
  auto parsed = ParseBoards(input.bytes);
  if (auto* problem = std::get_if<std::string>(&parsed)) return Fail(err, path, *problem);
  std::vector<ReadyBoard> boards;
  for (const BoardText& board : std::get<std::vector<BoardText>>(parsed)) {
    const BoardVerdict verdict = AcceptBoard(board.scanned, board.specialCell);
    if (!verdict.Playable()) {
      // The number counts from 1, because the boards before this one are already in `boards`, so
      // the third board reports 3. One unplayable board stops the bench before any timing.
      return Fail(err, path, "board " + std::to_string(boards.size() + 1) + " cannot be played: " + verdict.status);
    }
    boards.push_back(verdict.ready);
  }

  SearchSignature signature;
  int64_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeat; ++i) {
    for (const ReadyBoard& board : boards) {
      const BestMove best = FindBestMove(board);
      if (i == 0) signature.Add(best);
      sink += best.outcome.groupsLeft;
    }
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const int64_t searches = static_cast<int64_t>(repeat) * static_cast<int64_t>(boards.size());
  char perSearch[32];
  // This is the average in microseconds with two decimals: 6000 µs over 3000 searches prints 2.00.
  std::snprintf(perSearch, sizeof perSearch, "%.2f", spent.count() / static_cast<double>(searches));
  out << "boards " << boards.size() << " searches " << searches << " microseconds-per-search " << perSearch << "\n"
      << "signature " << signature.Value() << "\n";
  searchSink = sink;
  return 0;
}

}  // namespace vorlint
