/*
 * Runs AES-128-CBC through mbedTLS's generic cipher interface when ORVANE_AES_MBEDTLS is defined.
 * One context is set up with key, padding and IV, fed the input slice by slice, then finished,
 * which adds the padding when enciphering and checks and strips it when deciphering. An error at
 * any stage returns a Failure, and the partial output is dropped.
 */
#include "game/content/crypto/aes_cbc.h"

#if defined(ORVANE_AES_MBEDTLS)

#include <mbedtls/cipher.h>

#include <algorithm>

namespace Orvane {
namespace {

constexpr std::size_t kChunk = 0x8000;

// The context is freed on every way out.
struct CipherContext {
  mbedtls_cipher_context_t ctx;
  // Initialising here lets the destructor free the context even when setup stops halfway.
  CipherContext() { mbedtls_cipher_init(&ctx); }
  ~CipherContext() { mbedtls_cipher_free(&ctx); }
  CipherContext(const CipherContext&) = delete;
  CipherContext& operator=(const CipherContext&) = delete;
};

}  // namespace

Result<std::vector<std::uint8_t>> AesCbc::Run(std::span<const std::uint8_t> input, const Block& key, const Block& iv,
                                              bool encrypt) {
  CipherContext c;
  const mbedtls_cipher_info_t* info = mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_128_CBC);
  if (!info || mbedtls_cipher_setup(&c.ctx, info) != 0 ||
      mbedtls_cipher_setkey(&c.ctx, key.data(), 128, encrypt ? MBEDTLS_ENCRYPT : MBEDTLS_DECRYPT) != 0 ||
      mbedtls_cipher_set_padding_mode(&c.ctx, MBEDTLS_PADDING_PKCS7) != 0 ||
      mbedtls_cipher_set_iv(&c.ctx, iv.data(), iv.size()) != 0 || mbedtls_cipher_reset(&c.ctx) != 0) {
    return Failure{"the AES cipher could not be set up"};
  }

  // Padding adds at most one block: 16 input bytes encipher to 32 and fill the buffer, 20 also
  // give 32 and leave 4 spare.
  std::vector<std::uint8_t> out(input.size() + AesCbc::kBlockSize);
  std::size_t written = 0;
  for (std::size_t offset = 0; offset < input.size(); offset += kChunk) {
    const std::size_t n = std::min(kChunk, input.size() - offset);
    std::size_t produced = 0;
    if (mbedtls_cipher_update(&c.ctx, input.data() + offset, n, out.data() + written, &produced) != 0) {
      return Failure{"AES failed on the data"};
    }
    written += produced;
  }
  std::size_t produced = 0;
  // When deciphering, the last block is held back until this call, because only the end of the
  // data shows where the padding starts.
  if (mbedtls_cipher_finish(&c.ctx, out.data() + written, &produced) != 0) {
    return Failure{encrypt ? "AES failed on the last block" : "the padding of the last block is not valid (damaged data or another key)"};
  }
  written += produced;
  out.resize(written);
  return out;
}

}  // namespace Orvane

#endif
