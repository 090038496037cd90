/*
 * Checks the conversions between UTF-8 and UTF-16 against files that Python encodes, then pins how
 * damaged or cut input is treated. fromPython supplies one text in three encodings, and unitsOf
 * turns its UTF-16 bytes into units without changing their order, so both byte orders can be
 * compared on either kind of host. The later tests use small tables of input and expected answer.
 * Output buffers are often filled with a marker first, so that a missing terminator or a write too
 * far shows.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "kxsdk/utf8.h"
#include "runtime/memory.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using testing::ElementsAre;
using Units = std::vector<uint16_t>;

// Every character from U+0001 to U+FFFF but the surrogates, as Python's codecs write it.
struct Encodings {
  std::string utf8;
  std::string utf16le;
  std::string utf16be;
};

// Needs python3 on the path. The script writes one file per codec, named after it, into the folder
// passed as its argument. Zero is left out because it would end a C string, and the surrogates
// because Python refuses to encode them.
Encodings fromPython() {
  const test::ScratchFolder folder;
  const std::string script =
      "import sys\n"
      "text = ''.join(map(chr, [c for c in range(1, 0x10000) if not 0xD800 <= c < 0xE000]))\n"
      "for codec in ('utf-8', 'utf-16-le', 'utf-16-be'):\n"
      "    open(sys.argv[1] + '/' + codec, 'wb').write(text.encode(codec))\n";
  folder.write("encode.py", script);
  EXPECT_EQ(std::system(("python3 " + folder.path("encode.py") + " " + folder.root()).c_str()), 0);
  return {folder.read("utf-8"), folder.read("utf-16-le"), folder.read("utf-16-be")};
}

Units unitsOf(const std::string& bytes) {
  // The extra zero unit is the terminator: Utf16ToUtf8 gets no length and stops there, and the
  // comparison with converted text expects it too.
  Units units(bytes.size() / 2 + 1, 0);
  std::memcpy(units.data(), bytes.data(), bytes.size());
  return units;
}

TEST(Utf16, AgreesWithPythonInBothByteOrders) {
  const Encodings python = fromPython();
  // 65535 - 2048 = 63487 characters, each a single unit because none lies above U+FFFF.
  const size_t characters = 0xFFFF - 0x800;
  ASSERT_EQ(python.utf16le.size(), 2 * characters);
  const bool littleHost = std::endian::native == std::endian::little;
  // Entry 0 stands for little-endian units and entry 1 for big-endian ones, whatever the host, to
  // match the order of `bytesIn`.
  const uint32_t orders[] = {littleHost ? KX_UTF16_NATIVE : KX_UTF16_SWAPPED,
                             littleHost ? KX_UTF16_SWAPPED : KX_UTF16_NATIVE};
  const std::string* bytesIn[] = {&python.utf16le, &python.utf16be};

  for (int i = 0; i < 2; ++i) {
    const Units expected = unitsOf(*bytesIn[i]);
    Units units(characters + 1, 0xAAAA);
    // The size is given in bytes and includes room for the terminator, while the answer counts
    // units without it.
    EXPECT_EQ(Utf8ToUtf16(units.data(), python.utf8.c_str(), 2 * units.size(), orders[i]), characters);
    EXPECT_TRUE(units == expected) << i;

    std::string text(python.utf8.size() + 1, 'x');
    EXPECT_EQ(Utf16ToUtf8(text.data(), expected.data(), text.size(), orders[i]), python.utf8.size());
    // Drops the terminator that the conversion wrote into the extra byte.
    text.pop_back();
    EXPECT_TRUE(text == python.utf8) << i;
  }
}

TEST(Utf16, TakesStrayBytesAsReplacementCharacters) {
  // Some literals are split because a hex escape swallows every hex digit after it: \x80b would be
  // one escape. A four-byte sequence is not joined into a surrogate pair; each of its bytes
  // becomes U+FFFD.
  const std::pair<const char*, Units> cases[] = {{"a\xF0\x9F\x98\x80"
                                                  "b",
                                                  {'a', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 'b'}},
                                                 {"\x80<\xBF\xFF", {0xFFFD, '<', 0xFFFD, 0xFFFD}},
                                                 // A broken sequence keeps its first byte, read as Latin-1.
                                                 {"\xC3"
                                                  "A\xE9",
                                                  {0xC3, 'A', 0xE9}},
                                                 {"\xE2\x82\xAC", {0x20AC}}};
  for (const auto& [text, expected] : cases) {
    Units units(16, 0xAAAA);
    const uint32_t count = Utf8ToUtf16(units.data(), text, 2 * units.size(), KX_UTF16_NATIVE);
    EXPECT_EQ(Units(units.begin(), units.begin() + count), expected) << text;
    EXPECT_EQ(units[count], 0);
  }
  Units two(3, 0xAAAA);
  // Four bytes hold two units, so only 'a' and the terminator fit and the third unit must keep its
  // marker.
  EXPECT_EQ(Utf8ToUtf16(two.data(), "abc", 4, KX_UTF16_NATIVE), 1u);
  EXPECT_THAT(two, ElementsAre('a', 0, 0xAAAA));
  EXPECT_EQ(Utf8ToUtf16(two.data(), nullptr, 4, KX_UTF16_NATIVE), 0u);
  // A null source still empties the output, which held 'a' until then.
  EXPECT_EQ(two[0], 0);
}

TEST(Utf16, EndsUtf8AtAWholeCharacter) {
  const uint16_t euro[] = {'a', 0x20AC, 0};
  // "a€" needs 1 + 3 bytes and a terminator, so size 5 is the first that holds it; size 4 drops
  // the whole euro sign rather than cut it.
  const std::pair<uint32_t, std::string> cases[] = {{1, ""}, {2, "a"}, {4, "a"}, {5, "a\xE2\x82\xAC"}};
  for (const auto& [size, expected] : cases) {
    char text[8];
    EXPECT_EQ(Utf16ToUtf8(text, euro, size, KX_UTF16_NATIVE), expected.size());
    EXPECT_EQ(text, expected);
  }
  const uint8_t bigEndian[] = {0x00, 0x41, 0x00, 0x42, 0, 0};
  uint16_t units[3];
  std::memcpy(units, bigEndian, sizeof units);
  char text[8];
  // The comparison serves as the order flag: it is 0 on a little-endian host, where these
  // big-endian units have to be swapped.
  Utf16ToUtf8(text, units, sizeof text, std::endian::native == std::endian::big);
  EXPECT_STREQ(text, "AB");
}

TEST(Utf8, IsReadAsTheEngineReadsIt) {
  // (bytes, code point, bytes taken)
  const std::tuple<const char*, uint32_t, uint32_t> decoded[] = {{"\xC3\xA9", 0xE9, 2},
                                                                 {"\xC3", 0xC3, 1},
                                                                 {"\xE9"
                                                                  "A",
                                                                  0xE9, 1},
                                                                 {"\x80", 0, 1},
                                                                 {"\xF0\x9F\x98\x80", 0x70, 1},
                                                                 {"\xE2\x82\xAC", 0x20AC, 3},
                                                                 {"\xC0\x80", 0, 2},
                                                                 {"\xED\xA0\x80", 0xD800, 3},
                                                                 {"", 0, 1}};
  // A lead byte without its continuation is read as itself, as 0xC3 is, while a stray 0x80 gives 0
  // and 0xF0 gives 0x70, its low seven bits. The start value 12345 shows that a result of 0 was
  // really written.
  for (const auto& [text, codePoint, length] : decoded) {
    uint32_t value = 12345;
    EXPECT_EQ(DecodeUtf8Char(text, &value), length) << text;
    EXPECT_EQ(value, codePoint) << text;
  }
  uint32_t untouched = 7;
  EXPECT_EQ(DecodeUtf8Char(nullptr, &untouched), 0u);
  EXPECT_EQ(untouched, 7u);

  const std::pair<const char*, uint32_t> valid[] = {{"", 1},
                                                    {"\xF5", 1},
                                                    {"h\xC3\xA9", 1},
                                                    {"\x80", 0},
                                                    {"\xE2\x82", 0},
                                                    {"a\xC3"
                                                     "b",
                                                     0}};
  // The answer follows the engine's own rule: a lone 0xF5 passes, but a stray continuation byte or
  // a sequence cut short does not.
  for (const auto& [text, answer] : valid) EXPECT_EQ(IsValidUtf8(text), answer) << text;
  EXPECT_EQ(IsValidUtf8(nullptr), 0u);

  EXPECT_EQ(CountUtf8Chars("h\xC3\xA9"), 2u);
  // Nothing is joined in a broken sequence, so 0xE2, 0x82 and 'a' count as three.
  EXPECT_EQ(CountUtf8Chars("\xE2\x82"
                           "a"),
            3u);
  const char end[] = "";
  EXPECT_EQ(GetUtf8CharLength(end), 1u);
  // The terminator counts as a character of length 1, so a loop over a text must test for it
  // before stepping on.
  EXPECT_EQ(NextUtf8Char(end), end + 1);
  EXPECT_EQ(NextUtf8Char(nullptr), nullptr);
  EXPECT_EQ(Utf8SequenceLength(0xDF), 2u);
  EXPECT_EQ(Utf8SequenceLength(0xF0), 1u);
}

TEST(Utf8, LosesOnlyBrokenBytesWhenStripped) {
  // The number is not whether bytes were dropped: 0xF8 is removed and the answer is still 1, while
  // a stray 0x80 gives 0.
  const std::tuple<std::string, std::string, uint32_t> cases[] = {{"a\x80"
                                                                   "b",
                                                                   "ab", 0},
                                                                  {"a\xF8"
                                                                   "b",
                                                                   "ab", 1},
                                                                  {"\xE2\x82"
                                                                   "a\xC3\xA9",
                                                                   "a\xC3\xA9", 0},
                                                                  {"\xE2\x82\xAC", "\xE2\x82\xAC", 1}};
  for (const auto& [before, after, answer] : cases) {
    std::string text = before;
    EXPECT_EQ(StripInvalidUtf8(text.data()), answer) << before;
    // Stripping works in place and moves the terminator forward, but the string object keeps its
    // old size, so the texts are compared as C strings.
    EXPECT_STREQ(text.c_str(), after.c_str());
  }
  EXPECT_EQ(StripInvalidUtf8(nullptr), 0u);
}

}  // namespace
}  // namespace kx
