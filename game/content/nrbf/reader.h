#pragma once
// Reads an MS-NRBF stream (what .NET's BinaryFormatter writes) into a Graph.
//
// Input is treated as hostile: every length is checked against the bytes
// that remain before anything is allocated, nesting is bounded, every
// reference must name an object the stream defines, and any fault ends the
// read with a reason that names the byte where it was found.
#include "game/content/nrbf/graph.h"
#include "game/content/result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Orvane::Nrbf {

struct ReadLimits {
  // Deepest nesting of objects written inside other objects' members.
  std::size_t max_depth = 64;
  // Most values (members, array elements, objects) the graph may hold. 0
  // picks 1 Mi plus 16 per input byte: far more than real data needs, while a
  // few bytes that declare billions of nulls are refused instead of filling
  // memory.
  std::size_t max_values = 0;
};

Result<Graph> Read(std::span<const std::uint8_t> stream, const ReadLimits& limits = {});

inline Result<Graph> Read(std::string_view stream, const ReadLimits& limits = {}) {
  return Read(std::span(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()), limits);
}

}  // namespace Orvane::Nrbf
