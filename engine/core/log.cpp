/*
 * Holds the process-wide log state and passes each message to the installed sink or to standard
 * error. Write counts warnings and errors before it filters by level, so the counts include
 * messages the level hides. ScopedLogCapture puts its own sink and level in place and restores the
 * level when it ends.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;
int g_warnings = 0;
int g_errors = 0;

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "";
  }
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::level() { return g_level; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
int Log::warningCount() { return g_warnings; }
int Log::errorCount() { return g_errors; }
void Log::ResetCounts() { g_warnings = g_errors = 0; }

void Log::Write(LogLevel level, std::string_view message) {
  if (level == LogLevel::Warning) ++g_warnings;
  if (level == LogLevel::Error) ++g_errors;
  if (level < g_level) return;
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

ScopedLogCapture::ScopedLogCapture(LogLevel level) : previous_(Log::level()) {
  Log::SetLevel(level);
  Log::SetSink([this](LogLevel, std::string_view m) {
    text_.append(m);
    text_.push_back('\n');
  });
}

ScopedLogCapture::~ScopedLogCapture() {
  // The sink holds this object's address, so it must be removed before text_ is destroyed.
  Log::SetSink({});
  Log::SetLevel(previous_);
}

}  // namespace eng
