#pragma once
// Local notifications: channels, permission, scheduling and cancelling. On a
// desktop (DesktopNotificationCenter) nothing is shown: each scheduled
// reminder is written to the log and the event log, and kept in a list.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

class NotificationCenter {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 3;  // default importance
  };
  struct Notification {
    std::string channel_id;
    std::string title;
    std::string text;
    int64_t delay_seconds = 0;
    std::chrono::system_clock::time_point fire_time;
  };

  virtual ~NotificationCenter() = default;
  virtual void RegisterChannel(const Channel& channel) = 0;
  // Whether reminders may be posted.
  virtual bool RequestPermission() = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAllScheduled() = 0;

  // Never null: the desktop centre unless another one is installed.
  static NotificationCenter& current();
  // nullptr goes back to a fresh desktop centre.
  static void SetCurrent(std::shared_ptr<NotificationCenter> center);
};

class DesktopNotificationCenter final : public NotificationCenter {
 public:
  void RegisterChannel(const Channel& channel) override;
  bool RequestPermission() override { return true; }
  void Schedule(const Notification& notification) override;
  void CancelAllScheduled() override;

  const std::vector<Channel>& channels() const { return _channels; }
  const std::vector<Notification>& scheduled() const { return _scheduled; }

 private:
  std::vector<Channel> _channels;
  std::vector<Notification> _scheduled;
};

}  // namespace Orvane
