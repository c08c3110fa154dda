/*
 * Lists the machine's IPv4 and IPv6 interface addresses and judges from such a list whether one
 * could reach a network. List() copies what it needs before the system's list is freed, and the
 * check works on those copies alone. One usable entry is enough; an empty list, which a failed
 * system call also gives, reads as offline.
 */
#include "game/services/connectivity.h"

#include <algorithm>
#include <cstring>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Orvane {

std::vector<Connectivity::InterfaceAddress> Connectivity::List() {
  std::vector<InterfaceAddress> out;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return out;
  for (const ifaddrs* a = all; a; a = a->ifa_next) {
    // getifaddrs reports an interface without an address with a null pointer here.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    InterfaceAddress i;
    i.name = a->ifa_name ? a->ifa_name : "";
    i.up = (a->ifa_flags & IFF_UP) != 0;
    i.running = (a->ifa_flags & IFF_RUNNING) != 0;
    i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    i.ipv6 = family == AF_INET6;
    // Both kinds are stored in network byte order, so address[0] is the leading byte on any
    // machine, as the range tests below require.
    if (i.ipv6) std::memcpy(i.address.data(), &reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, 16);
    else std::memcpy(i.address.data(), &reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr, 4);
    out.push_back(std::move(i));
  }
  freeifaddrs(all);
  return out;
}

bool Connectivity::HasActiveNetwork(const std::vector<InterfaceAddress>& interfaces) {
  for (const InterfaceAddress& i : interfaces) {
    if (!i.up || !i.running || i.loopback) continue;
    const auto& a = i.address;
    if (i.ipv6) {
      const bool unspecified = std::all_of(a.begin(), a.end(), [](uint8_t b) { return b == 0; });
      // The mask keeps the top two bits of the second byte, so fe80 to febf match and fec0 does
      // not.
      const bool link_local = a[0] == 0xfe && (a[1] & 0xc0) == 0x80;
      const bool loopback = std::all_of(a.begin(), a.end() - 1, [](uint8_t b) { return b == 0; }) && a[15] == 1;
      if (unspecified || link_local || loopback) continue;
    } else {
      const bool unspecified = a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0;
      const bool link_local = a[0] == 169 && a[1] == 254;
      if (unspecified || link_local || a[0] == 127) continue;
    }
    return true;
  }
  return false;
}

}  // namespace Orvane
