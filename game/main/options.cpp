/*
 * Turns the command line into an Options value, or into one sentence saying why it cannot be used.
 * ParseOptions walks the words once, takes the switches without a value first, then reads the
 * others in pairs through Number and the name checks, and last tests the combinations. It stops at
 * the first mistake, and by then the Options may already hold what came before it, so a caller
 * must not use them after a false.
 */
#include "game/main/options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "game/main/screens.h"

namespace Orvane::app {

namespace {

// Accepts a whole number only if it fills the entire text, fits T and is at least min; otherwise
// out keeps its default. For a uint32_t, "12x" fails because the x is left over, "4294967296"
// because it is out of range, and "-1" because from_chars takes no minus sign for an unsigned
// type.
template <class T>
bool Number(std::string_view s, T& out, T min) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < min) return false;
  out = v;
  return true;
}

}  // namespace

void PrintHelp() {
  std::puts(
      "orvane - a one-finger slash action game\n"
      "\n"
      "usage: orvane [options]\n"
      "\n"
      "With a display the game opens in a portrait window; the mouse is the finger.\n"
      "Without one (or with --headless) a bot plays in the attract mode and prints\n"
      "one line per stage until it is stopped (Ctrl-C) or a limit below is reached.\n"
      "\n"
      "  --headless            no window: the attract mode\n"
      "  --autoplay N          the bot plays N stages, then the program ends\n"
      "  --seed S              seed of the game's and the bot's random numbers (default 1)\n"
      "  --report FILE.json    with --autoplay: write what happened in each stage:\n"
      "                        {\"seed\", \"stages\": [{\"index\", \"type\", \"world\", \"won\",\n"
      "                        \"coins\", \"cuts\", \"cut_total\", \"keys\", \"hits_taken\",\n"
      "                        \"finish_game\", \"frames\", \"seconds\"}], \"totals\": {\"stages\",\n"
      "                        \"won\", \"coins\"}, \"coins_in_save\", \"save_file\"}\n"
      "  --screenshot FILE.png draw offscreen (no display needed), drive the game to\n"
      "                        the screen chosen with --screen, write it and end\n"
      "  --screen NAME         loading, title, play, result, skinlist, charaskinlist,\n"
      "                        gallery, chest (default title)\n"
      "  --frames N            stop after N frames\n"
      "  --stage-seconds S     game seconds the bot gives a stage before it ends it as\n"
      "                        lost (default 150)\n"
      "  --data-dir DIR        keep the save file, event log and preferences in DIR\n"
      "                        (default $XDG_DATA_HOME/orvane or ~/.local/share/orvane)\n"
      "  --lang JP|US          language of the interface texts (default JP)\n"
      "  --trace-screens       in a window: print \"title after N frames\", \"stage N\n"
      "                        started\" and \"ended\", and \"shown NAME buttons BUTTON\n"
      "                        X,Y ...\" and \"closed NAME\" as screens come and go\n"
      "                        (button centres in window pixels from the top left)\n"
      "  --help                this text\n"
      "\n"
      "Exit status: 0 on success; 1 when the bot could not finish, a screen was not\n"
      "reached or a file could not be written; 2 on bad options.");
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string_view v = has_value ? std::string_view(argv[i + 1]) : std::string_view();
    // Always returns false, so that a branch can set the message and leave in one statement.
    const auto bad = [&](const char* what) {
      error = std::string("option ") + std::string(a) + " " + what;
      return false;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--trace-screens") {
      o.traceScreens = true;
      continue;
    }
    // Options without a value must be handled above this test. From here on a last word is refused
    // whether it is unknown or merely lacks its value, which is why the message names both cases.
    if (!has_value) {
      error = "unknown option or option without its value: " + std::string(a);
      return false;
    }
    ++i;
    if (a == "--frames") {
      if (!Number<int64_t>(v, o.frames, 1)) return bad("needs a number of frames, 1 or more");
    } else if (a == "--seed") {
      if (!Number<uint32_t>(v, o.seed, 0)) return bad("needs a whole number 0 .. 4294967295");
    } else if (a == "--autoplay") {
      if (!Number<int32_t>(v, o.autoplay, 1)) return bad("needs a number of stages, 1 or more");
    } else if (a == "--stage-seconds") {
      int32_t s = 0;
      // Read as an integer and then widened, so "7.5" is refused: the point would be left unread.
      if (!Number<int32_t>(v, s, 5)) return bad("needs a number of seconds, 5 or more");
      o.stageSeconds = float(s);
    } else if (a == "--report") {
      o.report = std::string(v);
    } else if (a == "--screenshot") {
      o.screenshot = std::string(v);
    } else if (a == "--screen") {
      // Checked here so that a misspelt screen fails at once with status 2, and not after a long
      // run that never finds it.
      if (!IsScreenName(v)) return bad("names no screen (see --help)");
      o.screen = std::string(v);
    } else if (a == "--data-dir") {
      if (v.empty()) return bad("needs a folder");
      o.dataDir = std::string(v);
    } else if (a == "--lang") {
      if (v == "JP") o.language = MessageManager::eLanguage::JP;
      else if (v == "US") o.language = MessageManager::eLanguage::US;
      else return bad("takes JP or US");
    } else {
      --i;
      error = "unknown option: " + std::string(a);
      return false;
    }
  }
  // Number lets no stage count below 1 through, so a negative one means that --autoplay was not
  // given. The test waits until the loop is done because the options may come in either order:
  // --report r.json --autoplay 3 is fine.
  if (!o.report.empty() && o.autoplay < 0) {
    error = "--report needs --autoplay N";
    return false;
  }
  if (!o.screenshot.empty() && o.autoplay >= 0) {
    error = "--screenshot and --autoplay do not go together";
    return false;
  }
  return true;
}

}  // namespace Orvane::app
