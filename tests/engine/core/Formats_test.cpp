// JSON, the record serialiser, Base64, inflate and XML: good input parses, bad input is an error
// value naming its source.
#include <gtest/gtest.h>

#include <zlib.h>

#include "support/TestEnv.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Inflate.h"
#include "engine/platform/Json.h"
#include "engine/platform/Serializer.h"
#include "engine/platform/Xml.h"

using namespace engine;

TEST(Json, BadTextIsAnErrorNamingTheSource) {
  for (const char* text : {"", "{", "{\"a\": }", "[1, 2", "nul", "{\"a\":1} trailing"}) {
    Result<Json> r = parseJson(text, "levels.json");
    EXPECT_FALSE(r.ok()) << text;
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the source name.
    EXPECT_EQ(r.error().rfind("levels.json: ", 0), 0u) << r.error();
  }
  Result<Json> good = parseJson(R"({"wind": -1.5, "trees": [1, 2]})", "levels.json");
  ASSERT_TRUE(good);
  EXPECT_EQ((*good)["trees"][1], 2);
}

TEST(Json, DeepNestingIsRefusedNotACrash) {
  // The text is also unclosed and would fail in any case. What counts is that 100000 levels come
  // back as an error value instead of exhausting the stack. The bracket run further down sits
  // inside a string, so its real depth is 1, not 1001.
  std::string deep(100000, '[');
  Result<Json> r = parseJson(deep, "deep.json");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error().find("deep.json"), std::string::npos);
  // Brackets inside texts do not count.
  EXPECT_TRUE(parseJson("{\"s\": \"" + std::string(1000, '[') + "\"}", "s.json"));
}

TEST(Json, MissingFileIsAnErrorAndDumpNeverThrows) {
  testenv::TempDir dir;
  Result<Json> r = loadJsonFile(dir / "none.json");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error().find("none.json"), std::string::npos);
  // Both values are ones JSON cannot hold: bytes that are not valid UTF-8, and infinity. The
  // number is written as null, which is what the last check looks for.
  Json v = {{"bad", std::string("\xff\xfe")}, {"inf", 1.0 / 0.0}};
  std::string text;
  EXPECT_NO_THROW(text = dumpJson(v));
  EXPECT_NE(text.find("null"), std::string::npos);
}

TEST(Serializer, RecordRoundTripsThroughAFile) {
  testenv::TempDir dir;
  // The record mixes whole and fractional numbers, a flag, a negative number two objects down, and
  // a string whose quotes and newline must be escaped and restored.
  Json audit = {{"levels", Json::array({{{"stars", 3}, {"score", 1200}}, {{"stars", 1}, {"score", 80.5}}})},
                {"flag", true},
                {"name", "snow \"quoted\"\n"},
                {"nested", {{"a", {{"b", -2}}}}}};
  const auto file = dir / (std::string("audit-data") + Serializer::kExtension);
  ASSERT_TRUE(Serializer::save(audit, file));
  Result<Json> back = Serializer::load(file);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, audit);
}

TEST(Serializer, AnythingButOneRecordIsRefused) {
  testenv::TempDir dir;
  // Some of these are valid JSON and still refused: a record must be an object, and the file must
  // hold exactly one. The last text has two complete objects in a row.
  for (const char* text : {"", "[1,2]", "42", "\"text\"", "{\"a\":1", "{\"a\":1}{\"b\":2}"}) {
    testenv::writeFile(dir / "state-data.json", text);
    Result<Json> r = Serializer::load(dir / "state-data.json");
    EXPECT_FALSE(r) << text;
    EXPECT_NE(r.error().find("state-data.json"), std::string::npos) << r.error();
  }
  EXPECT_FALSE(Serializer::load(dir / "missing.json"));
}

TEST(Base64, DecodesEncodesAndRefusesBadText) {
  // The length is explicit because the first byte is NUL. Ten bytes make three groups of three
  // with one left over, hence 16 characters ending in "==".
  const std::string bytes("\x00\x01\x02\xfe\xffhello", 10);
  const std::string text = Base64::encode(bytes);
  EXPECT_EQ(text, "AAEC/v9oZWxsbw==");
  EXPECT_EQ(*Base64::decode(text), bytes);
  EXPECT_EQ(*Base64::decode("  AAEC\n/v9o\r\nZWxsbw==  "), bytes);
  EXPECT_EQ(*Base64::decode("TWFu"), "Man");
  EXPECT_EQ(*Base64::decode("TWE"), "Ma");  // unpadded is accepted
  EXPECT_EQ(*Base64::decode(""), "");
  // In order: a character outside the alphabet, a lone character (6 bits, less than a byte),
  // padding inside a group, too much padding twice, and data after padding. Missing padding is
  // accepted, but wrong padding is not.
  for (const char* bad : {"TWF*", "T", "TW=u", "TW===", "TWE==", "TQ=x"}) EXPECT_FALSE(Base64::decode(bad)) << bad;
}

namespace {

// The sign and size of windowBits choose the wrapper in zlib: 15 gives a zlib header, 15 + 16 a
// gzip header, and -15 a bare deflate stream.
std::string compress(const std::string& data, int windowBits) {
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, data.size()) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  // One call is enough to finish, because the buffer is at least deflateBound bytes long.
  // total_out then cuts off the unused tail.
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace

TEST(Inflate, ZlibGzipAndRawStreams) {
  std::string data;
  // The pattern repeats every 251 bytes and runs through the values 0 to 250, so the data holds
  // NULs and bytes above 127.
  for (int i = 0; i < 5000; ++i) data += static_cast<char>(i * 7 % 251);
  const std::string zlib = compress(data, 15);
  const std::string gzip = compress(data, 15 + 16);
  EXPECT_EQ(*Inflate::inflate(zlib), data);
  EXPECT_EQ(*Inflate::inflate(gzip), data);
  EXPECT_EQ(*Inflate::inflate(zlib, Inflate::Format::Zlib), data);
  EXPECT_EQ(*Inflate::inflate(gzip, Inflate::Format::Gzip), data);
  EXPECT_EQ(*Inflate::inflate(compress(data, -15), Inflate::Format::Raw), data);
  // Without a format, zlib and gzip are told apart by the call itself. A named format is binding,
  // so gzip data is refused as Zlib.
  EXPECT_FALSE(Inflate::inflate(gzip, Inflate::Format::Zlib));
}

TEST(Inflate, TruncatedCorruptAndOversizedStreamsAreErrors) {
  const std::string data(100000, 'a');
  const std::string zlib = compress(data, 15);
  Result<std::string> truncated = Inflate::inflate(zlib.substr(0, zlib.size() / 2));
  EXPECT_FALSE(truncated);
  EXPECT_FALSE(truncated.error().empty());
  EXPECT_FALSE(Inflate::inflate("not compressed at all"));
  EXPECT_FALSE(Inflate::inflate(""));
  // The limit counts bytes produced, not bytes read: the compressed stream is itself shorter than
  // 1000 bytes but would grow to 100000. The error quotes the limit.
  Result<std::string> bomb = Inflate::inflate(zlib, Inflate::Format::Auto, 1000);
  EXPECT_FALSE(bomb);
  EXPECT_NE(bomb.error().find("1000"), std::string::npos);
}

TEST(Xml, ParsesAndNamesTheSourceOfAnError) {
  Result<XmlDocument> good = Xml::parse(R"(<map width="3"><layer name="ground"/></map>)", "level.tmx");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->root().attribute("width").as_int(), 3);
  EXPECT_STREQ(good->root().child("layer").attribute("name").value(), "ground");
  Result<XmlDocument> bad = Xml::parse("<map><layer></map>", "level.tmx");
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.error().rfind("level.tmx: ", 0), 0u);
  testenv::TempDir dir;
  EXPECT_NE(Xml::load(dir / "gone.pex").error().find("gone.pex"), std::string::npos);
}
