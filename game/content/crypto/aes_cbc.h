#pragma once
// The AES-128-CBC step with PKCS#7 padding behind Aes: OpenSSL's crypto
// library on the desktop, mbedTLS in the browser build (ORVANE_AES_MBEDTLS).
// Both give the same bytes, so a save moves between the two.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/content/result.h"

namespace Orvane {

struct AesCbc {
  static constexpr std::size_t kBlockSize = 16;
  using Block = std::array<unsigned char, kBlockSize>;
  static Result<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input, const Block& key, const Block& iv,
                                               bool encrypt);
};

}  // namespace Orvane
