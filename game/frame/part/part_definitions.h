#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Orvane {

struct PartDefinitions {
  enum class ePart : int32_t { Logo = 0, Main = 1, Max = 2 };
  // The member name ("Logo"), or "" for a value that names no part.
  static std::string_view Name(ePart part) {
    switch (part) {
      case ePart::Logo: return "Logo";
      case ePart::Main: return "Main";
      default: return "";
    }
  }
};

// Optional key-value table passed from a transition request to the part.
using PartArguments = std::map<std::string, std::string>;

}  // namespace Orvane
