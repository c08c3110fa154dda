/*
 * Enciphers and deciphers bytes or text with the current key, the fixed IV, the CBC step and
 * optional Base64. The text overloads view their characters as bytes and go through the byte
 * overloads with Base64 on, so both kinds end in the same Run. The key sits in one lock-guarded
 * state shared by the whole process, and a reset affects only runs that fetch the key after it.
 */
#include "game/content/crypto/aes.h"

#include "game/content/crypto/aes_cbc.h"
#include "game/content/crypto/base64.h"
#include "game/content/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#if !defined(ORVANE_AES_KEY) || !defined(ORVANE_AES_IV)
#error "ORVANE_AES_KEY and ORVANE_AES_IV come from the build (game/content/CMakeLists.txt)"
#endif

namespace Orvane {
namespace {

constexpr std::size_t kBlock = AesCbc::kBlockSize;

// The literal's terminating zero counts in sizeof, so 16 characters measure 17.
static_assert(sizeof(ORVANE_AES_KEY) == kBlock + 1, "ORVANE_AES_KEY must be 16 ASCII characters");
static_assert(sizeof(ORVANE_AES_IV) == kBlock + 1, "ORVANE_AES_IV must be 16 ASCII characters");

using Block = AesCbc::Block;

// Copies 16 bytes without looking at the length, so the caller must pass at least that many; Reset
// checks its key's size before coming here.
Block ToBlock(std::string_view text) {
  Block block{};
  std::memcpy(block.data(), text.data(), kBlock);
  return block;
}

struct KeyState {
  std::mutex lock;
  Block key = ToBlock(ORVANE_AES_KEY);
};

KeyState& State() {
  static KeyState state;
  return state;
}

// Returns a copy, so the lock is not held during the cipher run and a Reset meanwhile cannot
// change the key halfway.
Block CurrentKey() {
  auto& state = State();
  std::lock_guard guard(state.lock);
  return state.key;
}

Result<Aes::Bytes> Run(std::span<const std::uint8_t> input, bool encrypt) {
  static const Block iv = ToBlock(ORVANE_AES_IV);
  return AesCbc::Run(input, CurrentKey(), iv, encrypt);
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

void Aes::Reset() { Reset(ORVANE_AES_KEY); }

bool Aes::Reset(std::string_view key) {
  if (key.size() != kBlock) return false;
  auto& state = State();
  std::lock_guard guard(state.lock);
  state.key = ToBlock(key);
  return true;
}

Result<Aes::Bytes> Aes::Encrypt(std::span<const std::uint8_t> bytes, bool use_base64) {
  auto cipher = Run(bytes, true);
  if (!cipher || !use_base64) return cipher;
  const std::string text = Base64::Encode(*cipher);
  return Bytes(text.begin(), text.end());
}

Result<Aes::Bytes> Aes::Decrypt(std::span<const std::uint8_t> bytes, bool use_base64) {
  if (!use_base64) {
    if (bytes.empty() || bytes.size() % kBlock != 0) {
      return Failure{"the ciphertext is empty or not a whole number of AES blocks"};
    }
    return Run(bytes, false);
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto cipher = Base64::Decode(text);
  if (!cipher) return Failure{"the text is not valid Base64"};
  // The second pass applies the whole-block check to the decoded bytes: 24 characters ending in
  // "==" decode to 16 bytes, one block.
  return Decrypt(*cipher, false);
}

Result<std::string> Aes::Encrypt(std::string_view text) {
  auto out = Encrypt(AsBytes(text), true);
  if (!out) return Failure{out.error()};
  return std::string(out->begin(), out->end());
}

Result<std::string> Aes::Decrypt(std::string_view base64_text) {
  auto out = Decrypt(AsBytes(base64_text), true);
  if (!out) return Failure{out.error()};
  std::string text(out->begin(), out->end());
  // A wrong key can by chance leave padding that looks valid, so the text gets this second check.
  if (!Utf8::IsValid(text)) return Failure{"the deciphered text is not valid UTF-8 (damaged data or another key)"};
  return text;
}

}  // namespace Orvane
