/*
 * Runs AES-128-CBC through OpenSSL's EVP interface unless ORVANE_AES_MBEDTLS is defined. The
 * context takes key, IV and direction at once, the input passes through it in slices, and the
 * final call deals with the padding. Output gathers in one buffer, with the count of bytes written
 * marking where the next piece goes.
 */
#include "game/content/crypto/aes_cbc.h"

#if !defined(ORVANE_AES_MBEDTLS)

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace Orvane {
namespace {

// Decipher in slices so a large save never needs a second full-size buffer
// inside the cipher.
constexpr std::size_t kChunk = 0x8000;

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

}  // namespace

Result<std::vector<std::uint8_t>> AesCbc::Run(std::span<const std::uint8_t> input, const Block& key, const Block& iv,
                                              bool encrypt) {
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return Failure{"the AES cipher could not be set up"};
  }
  // PKCS#7 padding is OpenSSL's default; said here because the file format
  // depends on it.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

  std::vector<std::uint8_t> out(input.size() + AesCbc::kBlockSize);
  std::size_t written = 0;
  // An input of 40000 bytes goes in as 32768 and 7232. An empty one skips the loop, and
  // enciphering it still yields one block of padding from the final call.
  for (std::size_t offset = 0; offset < input.size(); offset += kChunk) {
    const std::size_t n = std::min(kChunk, input.size() - offset);
    int produced = 0;
    // OpenSSL takes the length as an int; a slice is at most 32768 bytes, so the cast loses
    // nothing.
    if (EVP_CipherUpdate(ctx.get(), out.data() + written, &produced, input.data() + offset, static_cast<int>(n)) != 1) {
      return Failure{"AES failed on the data"};
    }
    written += static_cast<std::size_t>(produced);
  }
  int produced = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &produced) != 1) {
    return Failure{encrypt ? "AES failed on the last block" : "the padding of the last block is not valid (damaged data or another key)"};
  }
  written += static_cast<std::size_t>(produced);
  // Cuts off the unused tail: 20 bytes enciphered fill 32 of the 36 reserved.
  out.resize(written);
  return out;
}

}  // namespace Orvane

#endif
