#pragma once
// Whether the machine has a network to reach advert and analytics services
// with, judged without sending anything: some interface other than loopback
// is up, has a link (running) and holds an address that is not link-local.
// A cable pulled or Wi-Fi switched off reads as offline; a network that is up
// but cut off further along still reads as online, as it does on a phone.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

struct Connectivity {
  struct InterfaceAddress {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool ipv6 = false;
    std::array<uint8_t, 16> address{};  // IPv4 in the first four bytes
  };

  // The interfaces of this machine as the system lists them.
  static std::vector<InterfaceAddress> List();
  // The rule above, over a list.
  static bool HasActiveNetwork(const std::vector<InterfaceAddress>& interfaces);
  static bool HasActiveNetwork() { return HasActiveNetwork(List()); }
};

}  // namespace Orvane
