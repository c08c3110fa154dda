#pragma once
// Engine-wide log. Content problems are reported here at debug level so that a
// content author can find a missing template or row; tests install a sink to
// see what was reported.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Messages below this level are neither printed nor passed to the sink.
  static void SetLevel(LogLevel level);
  static LogLevel level();
  // Replaces the printing sink (standard error); an empty sink restores it.
  static void SetSink(Sink sink);
  // Counts of messages written at Warning and Error level since the last reset.
  static int warningCount();
  static int errorCount();
  static void ResetCounts();

  static void Write(LogLevel level, std::string_view message);

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) {
    if (level() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    if (level() <= LogLevel::Info) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }
};

// Captures log output for the lifetime of the object (tests).
class ScopedLogCapture {
 public:
  explicit ScopedLogCapture(LogLevel level = LogLevel::Debug);
  ~ScopedLogCapture();
  const std::string& text() const { return text_; }
  bool contains(std::string_view s) const { return text_.find(s) != std::string::npos; }

 private:
  std::string text_;
  LogLevel previous_;
};

}  // namespace eng
