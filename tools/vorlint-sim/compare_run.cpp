#include "compare_run.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include "practice/practice_random.h"

namespace vorlint::simrun {

namespace {

GameRecord PlayOne(const CompareOptions& options, int64_t game, bool planner, CompareResult& result, std::mutex& lock) {
  RunOptions o;
  o.moveLimit = options.moveLimit;
  o.games = 1;
  o.seed = options.seed;
  o.firstGame = game;
  o.planner = planner;
  o.plannerRule = planner ? options.plannerRule : nullptr;
  const RunSummary s = RunPracticeGames(o);
  const std::lock_guard<std::mutex> hold(lock);
  result.stray += s.stray;
  result.violations += static_cast<int64_t>(s.violations.size());
  result.timedOut = result.timedOut || s.timedOut;
  return s.records.empty() ? GameRecord{} : s.records.front();
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

CompareResult RunComparison(const CompareOptions& options) {
  CompareResult result;
  result.pairs.resize(static_cast<size_t>(options.games));
  std::mutex lock;
  std::atomic<int> next{0}, done{0};
  // Each thread takes the next game number until none is left; the calling thread reports.
  const auto work = [&](bool reports) {
    for (int g = next++; g < options.games; g = next++) {
      GamePair& pair = result.pairs[static_cast<size_t>(g)];
      pair.greedy = PlayOne(options, g, false, result, lock);
      pair.planner = PlayOne(options, g, true, result, lock);
      const int finished = ++done;
      if (reports && options.progress) options.progress(finished, options.games);
    }
  };
  std::vector<std::thread> helpers;
  for (int j = 1; j < options.jobs; ++j) helpers.emplace_back(work, false);
  work(true);
  for (std::thread& t : helpers) t.join();
  if (options.progress) options.progress(done, options.games);
  return result;
}

double LevelsOf(const GameRecord& r) { return r.levels; }
double ScoreOf(const GameRecord& r) { return static_cast<double>(r.score); }

RatioInterval BootstrapRatio(const std::vector<GamePair>& pairs, double (*measure)(const GameRecord&), uint64_t seed,
                             int resamples) {
  RatioInterval r;
  const size_t n = pairs.size();
  if (n == 0) return r;
  const auto ratioOf = [](double planner, double greedy) { return greedy > 0 ? planner / greedy : 0.0; };
  for (const GamePair& p : pairs) r.greedyMean += measure(p.greedy), r.plannerMean += measure(p.planner);
  r.greedyMean /= static_cast<double>(n);
  r.plannerMean /= static_cast<double>(n);
  r.ratio = ratioOf(r.plannerMean, r.greedyMean);
  practice::PracticeRandom random(seed);
  std::vector<double> ratios;
  ratios.reserve(static_cast<size_t>(resamples));
  for (int i = 0; i < resamples; ++i) {
    double greedy = 0, planner = 0;
    for (size_t k = 0; k < n; ++k) {
      const GamePair& p = pairs[static_cast<size_t>(random.Below(static_cast<int>(n)))];
      greedy += measure(p.greedy);
      planner += measure(p.planner);
    }
    ratios.push_back(ratioOf(planner, greedy));
  }
  std::sort(ratios.begin(), ratios.end());
  const auto at = [&](double q) { return ratios[static_cast<size_t>(q * static_cast<double>(resamples - 1) + 0.5)]; };
  r.low = at(0.025);
  r.high = at(0.975);
  return r;
}

std::string CompareLine(int games, const RatioInterval& levels, const RatioInterval& score) {
  const auto part = [](const char* name, const RatioInterval& r, int decimals) {
    return std::string(" ") + name + " " + Fixed(r.greedyMean, decimals) + " " + Fixed(r.plannerMean, decimals) +
           " ratio " + Fixed(r.ratio, 3) + " ci " + Fixed(r.low, 3) + " " + Fixed(r.high, 3);
  };
  return "compare games " + std::to_string(games) + part("levels", levels, 2) + part("score", score, 0);
}

std::string SurvivalPlotScript(const std::vector<GamePair>& pairs, int64_t moveLimit, const std::string& pngPath) {
  int top = 0;
  for (const GamePair& p : pairs) top = std::max({top, p.greedy.levels, p.planner.levels});
  const auto share = [&](int level, bool planner) {
    int reached = 0;
    for (const GamePair& p : pairs) reached += (planner ? p.planner.levels : p.greedy.levels) >= level ? 1 : 0;
    return pairs.empty() ? 0.0 : 100.0 * reached / static_cast<double>(pairs.size());
  };
  std::ostringstream s;
  std::string quoted;
  for (char c : pngPath) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  s << "set terminal pngcairo size 800,480 font \"sans,11\"\n"
    << "set output \"" << quoted << "\"\n"
    << "set title \"Practice game, " << pairs.size() << " games of at most " << moveLimit
    << " moves: the share that won at least L levels\"\n"
    << "set xlabel \"levels won (L)\"\nset ylabel \"games (%)\"\n"
    << "set yrange [0:100]\nset xrange [0:" << top + 1 << "]\nset grid\nset key top right\n"
    << "plot '-' using 1:2 with steps linewidth 2 title \"move finder\", "
    << "'-' using 1:2 with steps linewidth 2 title \"Planner\"\n";
  for (bool planner : {false, true}) {
    for (int level = 0; level <= top + 1; ++level) s << level << " " << Fixed(share(level, planner), 2) << "\n";
    s << "e\n";
  }
  return s.str();
}

}  // namespace vorlint::simrun
