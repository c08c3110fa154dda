#pragma once
// AES-128-CBC with PKCS#7 padding under one key and initialisation vector,
// optionally wrapped in Base64 text. The save file and its name are made with
// it, so the key and IV are build settings (ORVANE_AES_KEY / ORVANE_AES_IV)
// that must never change between releases: saves written under one pair can
// only be read back under the same pair.
//
// The class is static like the rest of the game's one-per-app services; the
// current key is guarded by a lock, so a loader thread may use it too.
#include "game/content/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class Aes {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Back to the built-in key.
  static void Reset();
  // Replaces the key; the IV is always the built-in one. The key's UTF-8 bytes
  // must be exactly 16; anything else is refused (false) and the current key
  // stays.
  static bool Reset(std::string_view key);

  // Ciphertext is 1 to 16 bytes longer than the input, rounded up to whole
  // blocks; with use_base64 it comes back as the ASCII bytes of its Base64 text.
  static Result<Bytes> Encrypt(std::span<const std::uint8_t> bytes, bool use_base64);
  // Fails on text that is not strict Base64, ciphertext that is not whole
  // blocks (an empty one included) and padding that is not PKCS#7 — the usual
  // signs of a damaged file or another key.
  static Result<Bytes> Decrypt(std::span<const std::uint8_t> bytes, bool use_base64);

  // Text in, Base64 text out.
  static Result<std::string> Encrypt(std::string_view text);
  // Base64 text in; the deciphered bytes must also be valid UTF-8.
  static Result<std::string> Decrypt(std::string_view base64_text);
};

}  // namespace Orvane
