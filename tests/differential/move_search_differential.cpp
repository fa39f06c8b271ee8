// The fast move search against the plain transcription of the rules, on boards of every family
// (see support/board_families.h): the best move, and the outcome of every legal move on the way.
//
//   move_search_differential [--boards N] [--seed S] [--jobs J]
//       Checks N boards (default 6000), the families in turn; board i is drawn from seed S + i,
//       so a run is the same however many jobs share it. Prints a line per family and a total;
//       exits 1 at any difference, printing the board and both answers.
//   move_search_differential --write FAMILY COUNT [--seed S]
//       Prints COUNT boards of one family, or of all in turn ("all", the boards of a run), as
//       board text separated by "---"; the board sets under bench/boards were written this way.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/board_text.h"
#include "board/move_finder.h"
#include "support/board_families.h"
#include "support/move_search_oracle.h"

namespace vorlint {
namespace {

using fixtures::BoardFamily;
// One tally slot per family; board i belongs to family i modulo this count, so the families take
// turns.
constexpr int kFamilies = static_cast<int>(BoardFamily::kCount);

// Each job fills its own array of these and merges it once with Add under the lock, so the
// counting itself needs no locking.
struct FamilyCount {
  int64_t boards = 0, candidates = 0, clearing = 0, chains = 0, combos = 0, specials = 0, stuck = 0, noMove = 0;
  void Add(const FamilyCount& other) {
    boards += other.boards, candidates += other.candidates, clearing += other.clearing, chains += other.chains;
    combos += other.combos, specials += other.specials, stuck += other.stuck, noMove += other.noMove;
  }
};

std::string BoardText(const ReadyBoard& board) {
  std::string text = FormatBoard(board.board);
  // A column of -1 means there is no special cell; otherwise its place is added as an extra line,
  // such as "special 3,7".
  if (board.specialCell.column != -1) {
    text += "special " + std::to_string(board.specialCell.column) + "," + std::to_string(board.specialCell.row) + "\n";
  }
  return text;
}

// Prints the start cell, the target cell and every outcome field, so two answers printed one above
// the other show which field differs.
std::string Describe(const BestMove& m) {
  const MoveOutcome& o = m.outcome;
  std::ostringstream text;
  text << m.column << "," << m.row << " to " << m.targetColumn << "," << m.targetRow << " cleared " << o.cleared
       << " chain " << o.chainSteps << " combo " << o.comboSize << " last " << o.lastKind << " special "
       << o.specialHit << " groups " << o.groupsLeft;
  return text.str();
}

// What a family promises about every board it draws; a broken promise is a fault of the generator.
std::string BrokenPromise(BoardFamily family, const ReadyBoard& board, const BestMove& best) {
  // Only three families carry a promise checked here; the rest fall through to an empty message.
  // The caller passes the rules' answer, not the fast search's.
  switch (family) {
    case BoardFamily::kRealistic:
      if (board.tileCount < 90) return "a realistic board with fewer than 90 tiles";
      break;
    case BoardFamily::kNothingClears:
      if (best.outcome.cleared != 0) return "a move clears on a board that should not allow one";
      break;
    case BoardFamily::kNoLegalMove:
      if (best.Found()) return "a legal move on a board that should have none";
      break;
    default:
      break;
  }
  return {};
}

// The options of a run and the results all jobs share; the defaults match the usage text: seed 1,
// 6000 boards, one job.
struct Run {
  uint64_t seed = 1;
  int64_t boards = 6000;
  int jobs = 1;
  std::array<FamilyCount, kFamilies> counts{};
  int64_t differences = 0;
  std::mutex lock;  // guards the merge of counts and the difference reports

  void Report(const std::string& what) {
    const std::lock_guard<std::mutex> guard(lock);
    // Every difference is counted, but only the first five are printed; the exit status still
    // comes from the full count.
    if (++differences <= 5) std::cout << what << std::flush;
  }

  void Check(int job) {
    std::array<FamilyCount, kFamilies> mine{};
    // Job j takes boards j, j+jobs, j+2·jobs and so on; with 3 jobs, job 1 checks boards 1, 4, 7.
    // Board i is always drawn from seed+i, so the set of boards does not depend on the number of
    // jobs.
    for (int64_t i = job; i < boards; i += jobs) {
      const auto family = static_cast<BoardFamily>(i % kFamilies);
      const ReadyBoard board = fixtures::GenerateBoard(family, seed + static_cast<uint64_t>(i));
      FamilyCount& count = mine[static_cast<int>(family)];
      std::string moveDifferences;
      // The rules' search calls back once for each candidate move, with the outcome it worked out;
      // the fast SimulateMove is run on the same move, and only the first mismatch on a board is
      // kept.
      const BestMove expected = oracle::FindBestMove(board, [&](int32_t c, int32_t r, int32_t t, const MoveOutcome& o) {
        ++count.candidates;
        const MoveOutcome fast = SimulateMove(board, c, r, t);
        if (fast != o && moveDifferences.empty()) {
          // Both descriptions get the same target row, one less than topRow of the target column,
          // so a printed difference lies in the outcome alone.
          const int32_t landing = board.topRow[t] - 1;
          moveDifferences = "move " + Describe(BestMove{c, r, t, landing, fast}) + "\n rules say " +
                            Describe(BestMove{c, r, t, landing, o}) + "\n";
        }
      });
      // The fast search's answer for the whole board; the != below compares it with the rules'
      // best move, outcome included.
      const BestMove found = FindBestMove(board);
      // Names the board index, the family and the exact seed before the board text, so a reported
      // board can be drawn again with --write FAMILY 1 --seed that seed.
      const std::string where = "board " + std::to_string(i) + " (" + std::string(fixtures::kFamilyNames[static_cast<int>(family)]) +
                                ", seed " + std::to_string(seed + static_cast<uint64_t>(i)) + ")\n" + BoardText(board);
      if (found != expected) {
        Report("DIFFERENT best move on " + where + " search: " + Describe(found) + "\n rules:  " +
               Describe(expected) + "\n");
      }
      if (!moveDifferences.empty()) Report("DIFFERENT outcome on " + where + moveDifferences);
      // The generator's promise is checked on every board, even when both searches agree.
      if (const std::string broken = BrokenPromise(family, board, expected); !broken.empty()) {
        Report("GENERATOR " + broken + " on " + where);
      }
      ++count.boards;
      // The tallies come from the rules' answer. Each bool adds 0 or 1: a chain means more than
      // one chain step, and stuck means a legal move exists but clears nothing.
      const MoveOutcome& o = expected.outcome;
      count.clearing += o.cleared > 0;
      count.chains += o.chainSteps > 1;
      count.combos += o.comboSize > 0;
      count.specials += o.specialHit;
      count.stuck += expected.Found() && o.cleared == 0;
      count.noMove += !expected.Found();
    }
    // Each job merges once, at its end; besides Report, this is the only place a job touches
    // shared state.
    const std::lock_guard<std::mutex> guard(lock);
    for (int f = 0; f < kFamilies; ++f) counts[f].Add(mine[f]);
  }

  int Go() {
    std::vector<std::thread> threads;
    // Jobs 1 to J-1 run on new threads and job 0 on the calling thread, so --jobs 1 starts no
    // thread.
    for (int job = 1; job < jobs; ++job) threads.emplace_back([this, job] { Check(job); });
    Check(0);
    // All threads are joined before counts is read, so every merge is in before the totals are
    // printed.
    for (std::thread& thread : threads) thread.join();
    FamilyCount total;
    for (int f = 0; f < kFamilies; ++f) {
      const FamilyCount& c = counts[f];
      std::printf("%-15s boards %lld candidates %lld clearing %lld chains %lld combos %lld specials %lld stuck %lld no-move %lld\n",
                  std::string(fixtures::kFamilyNames[f]).c_str(), static_cast<long long>(c.boards),
                  static_cast<long long>(c.candidates), static_cast<long long>(c.clearing),
                  static_cast<long long>(c.chains), static_cast<long long>(c.combos), static_cast<long long>(c.specials),
                  static_cast<long long>(c.stuck), static_cast<long long>(c.noMove));
      // The total line sums the per-family tallies.
      total.Add(c);
    }
    std::printf("boards %lld candidates %lld seed %llu differences %lld\n", static_cast<long long>(total.boards),
                static_cast<long long>(total.candidates), static_cast<unsigned long long>(seed),
                static_cast<long long>(differences));
    // Any Report counts as a difference, including a generator's broken promise, so each of them
    // makes the exit status 1.
    return differences == 0 ? 0 : 1;
  }
};

template <typename Number>
bool ParseNumber(const char* text, Number& value, Number least) {
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // The whole text must be the number. from_chars stops at the first character it cannot use, so
  // the end check rejects "12x"; empty text fails with an error code; least sets the smallest
  // value accepted.
  return error == std::errc{} && end == view.data() + view.size() && value >= least;
}

int Usage(const std::string& problem) {
  std::cerr << "move_search_differential: " << problem << "\n"
            << "usage: move_search_differential [--boards N] [--seed S] [--jobs J]\n"
               "       move_search_differential --write FAMILY COUNT [--seed S]\n";
  // Usage errors return 2, apart from the 1 that reports a difference.
  return 2;
}

int Main(int argc, char** argv) {
  Run run;
  // -1 means check mode, 0 to kFamilies-1 writes that family, and kFamilies writes all of them in
  // turn.
  int write = -1;
  int64_t writeCount = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // An option without its value falls to the last branch and is rejected, as a trailing "--seed"
    // is.
    const bool hasValue = i + 1 < argc;
    if (option == "--boards" && hasValue) {
      if (!ParseNumber<int64_t>(argv[++i], run.boards, 1)) return Usage("--boards needs a whole number of at least 1");
    } else if (option == "--seed" && hasValue) {
      if (!ParseNumber<uint64_t>(argv[++i], run.seed, 0)) return Usage("--seed needs a whole number");
    } else if (option == "--jobs" && hasValue) {
      if (!ParseNumber<int>(argv[++i], run.jobs, 1) || run.jobs > 64) return Usage("--jobs needs 1 to 64");
    } else if (option == "--write" && i + 2 < argc) {
      const std::string name = argv[++i];
      // "all" is taken first; a name that matches no family leaves write at -1 and is rejected
      // below.
      if (name == "all") write = kFamilies;
      for (int f = 0; f < kFamilies; ++f)
        if (fixtures::kFamilyNames[f] == name) write = f;
      if (write < 0) return Usage("no board family \"" + name + "\"");
      if (!ParseNumber<int64_t>(argv[++i], writeCount, 1)) return Usage("--write needs a count of at least 1");
    } else {
      return Usage("cannot use \"" + option + "\"");
    }
  }
  // Without --write the check runs. When writing, --boards and --jobs are parsed but not used;
  // only --seed is.
  if (write < 0) return run.Go();
  for (int64_t i = 0; i < writeCount; ++i) {
    if (i > 0) std::cout << "---\n";
    // With "all", the families cycle as in a run and board i uses seed S+i, so the output is the
    // boards a run with the same seed checks, in the same order.
    const auto family = static_cast<BoardFamily>(write == kFamilies ? i % kFamilies : write);
    std::cout << BoardText(fixtures::GenerateBoard(family, run.seed + static_cast<uint64_t>(i)));
  }
  return 0;
}

}  // namespace
}  // namespace vorlint

// Hands the arguments to Main; its return value becomes the process exit status (0, 1 or 2).
int main(int argc, char** argv) { return vorlint::Main(argc, argv); }
