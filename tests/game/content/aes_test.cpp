/*
 * Checks the AES cipher for saves against stored fixtures, then by round trips and by ciphertexts
 * built to be refused. The key is static state shared by all callers, so the fixture resets it
 * around each test, including the one that installs another key. The text overloads carry
 * ciphertext as Base64, while the byte overloads take a flag for it. Results are tested before
 * they are dereferenced, and a failed Decrypt brings an error text.
 */
#include "game/content/crypto/aes.h"
#include "game/content/crypto/base64.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

#include "tests/game/content/content_test_util.h"

namespace Orvane {
namespace {

// The same length and seed give the same bytes on every platform, because the sequence of mt19937
// is fixed by the standard. The cast keeps the low eight bits of each draw.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

// Every test leaves the built-in key in place for the next.
class AesTest : public ::testing::Test {
 protected:
  void SetUp() override { Aes::Reset(); }
  void TearDown() override { Aes::Reset(); }
};

TEST_F(AesTest, DeciphersTheReferenceSaves) {
  for (const std::string name : {"progress_full", "progress_partial"}) {
    const auto text = Aes::Decrypt(test::Fixture("save/" + name + ".dat"));
    ASSERT_TRUE(text) << name << ": " << text.error();
    // Both sides are parsed first, so spacing and the order of keys do not count, only the values.
    EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json::parse(test::Fixture("save/" + name + ".json"))) << name;
  }
}

TEST_F(AesTest, EnciphersTheEmptyTextAsOneBlockOfPadding) {
  const std::string fixture = test::Fixture("save/empty_text.dat");
  const auto text = Aes::Encrypt("");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, fixture);
  // Padding adds 1 to 16 bytes, so empty text becomes one block of 16, which Base64 writes as 6
  // groups of 4 characters.
  EXPECT_EQ(text->size(), 24u);
  const auto back = Aes::Decrypt(fixture);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, "");
}

TEST_F(AesTest, NamesTheSaveFileAsTheReference) {
  std::string expected = test::Fixture("save/file_name.txt");
  while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
  const auto name = Aes::Encrypt("system");
  ASSERT_TRUE(name);
  EXPECT_EQ("m" + *name + ".dat", expected);
}

TEST_F(AesTest, RoundTripsAnyLengthWithAndWithoutBase64) {
  // The lengths sit on and beside the 16-byte block and 32768 bytes. A whole number of blocks
  // still gains a full block of padding, so 15 bytes give 16 but 16 give 32.
  for (const std::size_t n : {0u, 1u, 15u, 16u, 17u, 32767u, 32768u, 32769u, 100000u}) {
    const auto plain = RandomBytes(n, static_cast<unsigned>(n));
    for (const bool base64 : {false, true}) {
      const auto cipher = Aes::Encrypt(plain, base64);
      ASSERT_TRUE(cipher);
      // For n = 17 this is (1 + 1) * 16 = 32 bytes raw, and (32 + 2) / 3 * 4 = 44 characters in
      // Base64.
      const std::size_t blocks = (n / 16 + 1) * 16;
      EXPECT_EQ(cipher->size(), base64 ? (blocks + 2) / 3 * 4 : blocks) << n;
      // No salt: the same input always gives the same output.
      EXPECT_EQ(*Aes::Encrypt(plain, base64), *cipher);
      const auto back = Aes::Decrypt(*cipher, base64);
      ASSERT_TRUE(back) << n << ": " << back.error();
      EXPECT_EQ(*back, plain) << n;
    }
  }
}

TEST_F(AesTest, RefusesDamagedCiphertext) {
  // 40 bytes are padded to 48, so the cases below that keep 47 of them do not hold whole blocks.
  const auto good = *Aes::Encrypt(RandomBytes(40, 7), false);
  // Enciphering one whole block and keeping only the first block of the result
  // gives ciphertext whose last plaintext byte is ours: 0 and 17 are never
  // valid padding, nor are 2 2 3 ... endings that do not repeat the count.
  const auto cut_to_one_block = [](std::vector<std::uint8_t> block) {
    auto cipher = *Aes::Encrypt(block, false);
    cipher.resize(16);
    return cipher;
  };
  std::vector<std::uint8_t> plain(16, 'x');
  plain.back() = 0;
  const auto zero_padding = cut_to_one_block(plain);
  plain.back() = 17;
  const auto oversized_padding = cut_to_one_block(plain);
  // Byte 15 is still 17 here and becomes 3 on the next line. The block then ends in x 2 3: the
  // count claims three bytes of padding, but only the last of them is 3.
  plain[14] = 2;
  plain.back() = 3;
  const auto uneven_padding = cut_to_one_block(plain);
  const auto bad_padding_text = Base64::Encode(zero_padding);

  const struct {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool base64;
  } cases[] = {
      {"empty ciphertext", {}, false},
      {"empty text", {}, true},
      {"not whole blocks", std::vector<std::uint8_t>(good.begin(), good.end() - 1), false},
      {"not whole blocks in Base64", [&] { auto t = Base64::Encode({good.data(), 47}); return std::vector<std::uint8_t>(t.begin(), t.end()); }(), true},
      {"padding byte 0", zero_padding, false},
      {"padding byte 17", oversized_padding, false},
      {"padding bytes that disagree", uneven_padding, false},
      {"bad padding in Base64", {bad_padding_text.begin(), bad_padding_text.end()}, true},
      {"not Base64", {'n', 'o', 't', ' ', 'b', 'a', 's', 'e', '6', '4', '!', '!'}, true},
      {"raw bytes given as Base64", good, true},
  };
  for (const auto& c : cases) {
    const auto out = Aes::Decrypt(c.bytes, c.base64);
    EXPECT_FALSE(out) << c.name;
    EXPECT_FALSE(out.error().empty()) << c.name;
  }
}

TEST_F(AesTest, ADifferentKeyCannotReadASaveAndResetRestoresTheBuiltInOne) {
  const std::string save = test::Fixture("save/progress_full.dat");
  ASSERT_TRUE(Aes::Reset("0123456789abcdef"));
  const auto other = Aes::Decrypt(save);
  // Garbage rarely ends in valid padding and valid UTF-8; it never ends in the record.
  if (other) {
    EXPECT_NE(*other, test::Fixture("save/progress_full.json"));
  }
  Aes::Reset();
  EXPECT_TRUE(Aes::Decrypt(save));
}

TEST_F(AesTest, RefusesKeysThatAreNotSixteenBytes) {
  const auto before = *Aes::Encrypt("system");
  EXPECT_FALSE(Aes::Reset("short"));
  EXPECT_FALSE(Aes::Reset("seventeen bytes!!"));
  // The literal is split because a hex escape takes every hex digit after it, and the a, b and c
  // that follow would be read as part of \xa9.
  EXPECT_FALSE(Aes::Reset("\xc3\xa9" "abcdefghijklmno"));  // 16 characters, 17 bytes
  EXPECT_EQ(*Aes::Encrypt("system"), before);
}

TEST_F(AesTest, DecryptOfTextRefusesBytesThatAreNotUtf8) {
  // In UTF-8 the byte 0xE9 opens a three-byte sequence, and nothing follows it here. The byte
  // overload hands the data back as it is, and only the text overload refuses it.
  const std::vector<std::uint8_t> latin1 = {'c', 'a', 'f', 0xE9};
  const auto cipher = Aes::Encrypt(latin1, true);
  ASSERT_TRUE(cipher);
  EXPECT_TRUE(Aes::Decrypt(*cipher, true));
  EXPECT_FALSE(Aes::Decrypt(std::string(cipher->begin(), cipher->end())));
}

}  // namespace
}  // namespace Orvane
