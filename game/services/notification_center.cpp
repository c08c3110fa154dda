/*
 * Holds the process's one notification centre and the desktop version, which only keeps lists and
 * writes logs. Entries leave the scheduled list through CancelAllScheduled, not when their fire
 * time passes.
 */
#include "game/services/notification_center.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/services/event_log.h"

namespace Orvane {

namespace {
std::shared_ptr<NotificationCenter>& Installed() {
  static std::shared_ptr<NotificationCenter> c = std::make_shared<DesktopNotificationCenter>();
  return c;
}
}  // namespace

NotificationCenter& NotificationCenter::current() { return *Installed(); }

void NotificationCenter::SetCurrent(std::shared_ptr<NotificationCenter> center) {
  // The old centre is released here, so a reference taken earlier from current() stays valid only
  // while someone else owns that centre.
  Installed() = center ? std::move(center) : std::make_shared<DesktopNotificationCenter>();
}

void DesktopNotificationCenter::RegisterChannel(const Channel& channel) {
  // The id identifies a channel: registering it again replaces the entry instead of adding a
  // second.
  auto same = [&](const Channel& c) { return c.id == channel.id; };
  auto it = std::find_if(_channels.begin(), _channels.end(), same);
  if (it != _channels.end()) *it = channel;
  else _channels.push_back(channel);
}

void DesktopNotificationCenter::Schedule(const Notification& n) {
  _scheduled.push_back(n);
  eng::Log::Info("reminder \"{}\" scheduled in {} s on channel \"{}\" (not shown on a desktop)", n.title,
                 n.delay_seconds, n.channel_id);
  EventLog::Write("local_notification_scheduled",
                  {{"channel", n.channel_id}, {"title", n.title}, {"delay_seconds", n.delay_seconds}});
}

void DesktopNotificationCenter::CancelAllScheduled() {
  // With nothing pending, no cancellation is written to the event log.
  if (_scheduled.empty()) return;
  _scheduled.clear();
  EventLog::Write("local_notification_cancelled");
}

}  // namespace Orvane
