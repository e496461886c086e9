/*
 * Feeds hand-built monitor data to the EDID and CapabilityList parsers and checks what they read
 * and what they refuse. The EDID tests start from PlainEdid and change it through Put and PutText,
 * which renew the checksum, or directly where the checksum has to be wrong. The capability tests
 * go through CapabilityList::Parse, whose result holds no list when the text is refused.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <random>

#include "Calibration/monitor/CapabilityList.h"
#include "Calibration/monitor/EDID.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& edid, std::size_t offset, const Bytes& bytes) {
  std::ranges::copy(bytes, edid.data() + offset);
  // Makes the 128 bytes of the block sum to 0 modulo 256: if the first 127 add up to 0x1234, the
  // last becomes 0xCC.
  edid[127] = static_cast<std::uint8_t>(-std::accumulate(edid.data(), edid.data() + 127, 0));
}

// The text starts five bytes into an 18-byte descriptor, so more than 13 characters would run into
// the next one.
void PutText(Bytes& edid, std::size_t offset, std::uint8_t tag, const std::string& text) {
  Put(edid, offset, {0, 0, 0, tag, 0});
  Put(edid, offset + 5, Bytes(text.begin(), text.end()));
}

// Maker "VES", product 0x0A1B, serial 0x01020304, 60 × 34 cm, 3840 × 2160, and no texts.
Bytes PlainEdid() {
  Bytes edid(128);
  Put(edid, 0, {0, 255, 255, 255, 255, 255, 255, 0, 0x58, 0xB3, 0x1B, 0x0A, 4, 3, 2, 1});
  Put(edid, 21, {60, 34});
  Put(edid, 54, {0x4D, 0xD0, 0x00, 0xA0, 0xF0, 0x70, 0x3E, 0x80});
  return edid;
}

TEST(Edid, GivesTheFieldsOfTheBaseBlock) {
  Bytes bytes = PlainEdid();
  PutText(bytes, 72, 0xFF, "AB12\n        ");
  PutText(bytes, 108, 0xFC, "QX5103 SERIES");
  bytes.resize(256, 0x55);
  const EDID edid(bytes);
  EXPECT_EQ(edid.GetModelName(), "QX5103 SERIES");
  EXPECT_EQ(edid.GetSN(), "AB12");
  EXPECT_EQ(edid.GetNumericSerial(), 0x01020304U);
  EXPECT_EQ(edid.GetProductID(), "VES0A1B");
  EXPECT_THAT(edid.GetManufacturerName(), testing::StartsWith("Vestel"));
  EXPECT_EQ(edid.GetHorizontalActivePixels(), 3840);
  EXPECT_EQ(edid.GetVerticalActivePixels(), 2160);
  EXPECT_EQ(edid.GetMaxHorizontalImageSize(), 60);
  EXPECT_EQ(edid.GetMaxVerticalImageSize(), 34);
}

TEST(Edid, CopesWithCarelessTexts) {
  using namespace std::string_literals;
  // The s suffix keeps the characters after the embedded zero, which a plain C string would lose
  // before the parser sees them.
  for (const auto& [stored, read] : {std::pair{"PADDED       "s, "PADDED"},
                                     {"ZERO\0junk"s, "ZERO"},
                                     {"A\xE9\x1B\n"s, "A??"},
                                     {"\n"s, ""}}) {
    Bytes bytes = PlainEdid();
    PutText(bytes, 90, 0xFC, stored);
    EXPECT_EQ(EDID(bytes).GetModelName(), read);
    EXPECT_EQ(EDID(bytes).GetSN(), "");
  }
  Bytes timing_like_a_name = PlainEdid();
  // Offset 57 is the fourth byte of the descriptor at 54, where a text has its tag. The nonzero
  // bytes before it still mark a timing.
  Put(timing_like_a_name, 57, {0xFC});
  EXPECT_EQ(EDID(timing_like_a_name).GetModelName(), "");
}

TEST(Edid, IsEmptyForBytesThatAreNoEdid) {
  std::vector<Bytes> cases(2, PlainEdid());
  cases[0][40] ^= 1;
  // Put renews the checksum, so this case is refused for its header alone, and the one above for
  // its checksum alone.
  Put(cases[1], 1, {0});
  // 127 and 129 are not whole blocks, and 257 blocks are one more than a base block and the 255
  // extensions that a byte can count.
  for (const std::size_t size : {0, 8, 127, 129, 257 * 128}) {
    cases.push_back(PlainEdid());
    cases.back().resize(size);
  }
  for (const Bytes& bytes : cases) {
    const EDID edid(bytes);
    EXPECT_TRUE(edid.IsEmpty()) << bytes.size();
    EXPECT_EQ(edid.GetModelName() + edid.GetProductID() + edid.GetManufacturerName(), "");
    EXPECT_EQ(edid.GetHorizontalActivePixels(), 0);
  }
}

TEST(CapabilityList, FindsTheCodesAndNotTheirValues) {
  // Each text lists 10, 14 and C9, with CA only in places that must not count: among the values of
  // 14, in cmds or in vcpname. The forms vary in case, spacing, nesting and outer parentheses.
  for (const char* text : {
           "(prot(monitor)cmds(01 CA)vcp(10 14(05 CA) C9)mccs_ver(2.1))",
           "(type(lcd)BARE NAMEcmds(01)vcp(1014(05CA)C9))",
           "(vcp(10 14( 05 ca ) c9 )prot(monitor))",
           "prot(monitor) VCP (10 14 (00 (CA (01))) C9)",
           "((vcpname(CA(OSD))vcp(10 14 C9))model(X))",
       }) {
    const CapabilityList list = CapabilityList::Parse(text).value_or(CapabilityList());
    EXPECT_EQ(list.Count(), 3U) << text;
    EXPECT_TRUE(list.Contains(VcpCode::Luminance) && list.Contains(VcpCode::FirmwareLevel)) << text;
    EXPECT_FALSE(list.Contains(VcpCode::OSD)) << text;
  }
}

TEST(CapabilityList, RefusesCutOversizedAndRandomText) {
  // The text ends with the parenthesis that closes vcp, and the loop stops one character short of
  // it, so no prefix has a finished vcp group.
  const std::string whole = "(prot(monitor)vcp(10 14(05 08) C9)";
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(CapabilityList::Parse(whole.substr(0, size))) << size;
  }
  for (const std::string& text : {whole + std::string(20000, ' '), std::string("vcp()"),
                                  std::string("vcp(1 10)"), std::string("vcp(10 XY)")}) {
    EXPECT_FALSE(CapabilityList::Parse(text));
  }
  // The fixed seed gives the same 200 texts in every run.
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    std::string text(300, ' ');
    std::ranges::generate(text, [&] { return static_cast<char>(random()); });
    EXPECT_FALSE(CapabilityList::Parse(text));
  }
}

}  // namespace
