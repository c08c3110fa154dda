/*
 * Checks that a capture opened at Info drops a debug message and keeps a formatted warning.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesMessagesAtAndAboveItsLevel) {
  eng::ScopedLogCapture capture(eng::LogLevel::Info);
  eng::Log::Debug("hidden {}", 1);
  eng::Log::Warning("missing template {}", "Stage_001");
  EXPECT_FALSE(capture.contains("hidden"));
  EXPECT_TRUE(capture.contains("missing template Stage_001"));
}
