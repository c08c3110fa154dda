/*
 * Turns the records of played stages into a JSON report and into one-line texts. Both forms take
 * their names for stage types and finish games from the same two switches, so they agree with each
 * other. The whole report is built from the per-stage form, with the totals added up from the
 * records in the same pass.
 */
#include "game/startup/autoplay/stage_report.h"

#include <cmath>

#include <fmt/format.h>

namespace Orvane {

std::string_view StageReport::TypeName(eStageType type) {
  switch (type) {
    case eStageType::Boss: return "Boss";
    case eStageType::Bonus: return "Bonus";
    case eStageType::MiddleBoss: return "MiddleBoss";
    // A value without its own case, Normal included, reads as Normal.
    default: return "Normal";
  }
}

std::string_view StageReport::FinishGameName(eFinishGameType type) {
  switch (type) {
    case eFinishGameType::Bamboo: return "Bamboo";
    case eFinishGameType::Connect: return "Connect";
    case eFinishGameType::Firewood: return "Firewood";
    default: return "None";
  }
}

// A time of 24.6667 seconds is written as 24.67. timed_out is not among the keys; it shows only in
// Line.
eng::Json StageReport::ToJson(const StageRecord& r) {
  // Seconds to the hundredth, so that a report reads the same on every run.
  const double seconds = std::round(r.seconds * 100.0) / 100.0;
  return eng::Json{{"index", r.index},
                   {"type", TypeName(r.type)},
                   {"world", r.world},
                   {"won", r.won},
                   {"coins", r.coins},
                   {"cuts", r.cuts},
                   {"cut_total", r.cut_total},
                   {"keys", r.keys},
                   {"hits_taken", r.hits_taken},
                   {"finish_game", FinishGameName(r.finish_game)},
                   {"frames", r.frames},
                   {"seconds", seconds}};
}

eng::Json StageReport::ToJson() const {
  eng::Json list = eng::Json::array();
  int32_t won = 0, coins = 0;
  for (const StageRecord& r : stages) {
    list.push_back(ToJson(r));
    won += r.won ? 1 : 0;
    coins += r.coins;
  }
  // The list can be moved from here because the stage count is taken from stages.
  return eng::Json{{"seed", seed},
                   {"stages", std::move(list)},
                   {"totals", {{"stages", int32_t(stages.size())}, {"won", won}, {"coins", coins}}},
                   {"coins_in_save", coins_in_save},
                   {"save_file", save_file}};
}

std::string StageReport::Line(const StageRecord& r) {
  // The index counts from 0 and the text from 1, so index 2 prints as stage 3.
  return fmt::format("stage {:3}  {:<10}  world {}  {:<4}  coins {:5}  cuts {:3}/{:<3}  keys {}  hits {}  finish {}{}",
                     r.index + 1, TypeName(r.type), r.world, r.won ? "won" : "lost", r.coins, r.cuts, r.cut_total,
                     r.keys, r.hits_taken, FinishGameName(r.finish_game), r.timed_out ? "  (gave up: time limit)" : "");
}

}  // namespace Orvane
