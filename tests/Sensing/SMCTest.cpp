/*
 * Drives SMC against FakeSmc, a controller held in memory, and checks both the values returned and
 * the requests that reached it. The first tests call the static key, decode and encode helpers
 * without a connection; then come error texts and failures to open. The SMCWithKeys tests share
 * thirteen stored keys and one open SMC, change the fake's keys or make its calls fail, and look
 * at what the same SMC then answers. Request counts are what tell a cached answer from a fresh
 * one, so an extra or missing call can fail a test even when its values are right.
 */
#include "Sensing/SMC.h"
#include "Support/FakeSmc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace aerlo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::FakeSmc;

// Copying the record into raw bytes makes padding count as well as fields. A record shorter than
// 80 bytes fails, and so does an 80-byte one with a single nonzero byte.
TEST(SMCParamStruct, StartsAllZero) {
    const SMCParamStruct record;
    std::array<std::uint8_t, sizeof(SMCParamStruct)> raw;
    std::memcpy(raw.data(), &record, raw.size());
    EXPECT_EQ(std::count(raw.begin(), raw.end(), 0), 80);
}

TEST(SMCKeyCodes, PackFirstCharacterHighest) {
    EXPECT_EQ(SMC::fourCharCode("FNum"), 0x464E756Du);
    EXPECT_EQ(SMC::fourCharCode("FNumber"), 0x464E756Du);
    EXPECT_EQ(SMC::keyText(0x464E756D), "FNum");
    EXPECT_EQ(SMC::keyText(0x666C7420), "flt ");
    EXPECT_EQ(SMC::keyText(0x80414243), "????");
    EXPECT_EQ(SMC::keyText(0x414243FF), "????");
}

// An empty value means that the bytes must not decode, which is different from decoding to 0.0.
struct DecodeCase {
    const char* type;
    Bytes bytes;
    std::optional<double> value;
};

// The "flt " bytes are little-endian: 00 00 8C 42 is 0x428C0000, or 70.0. The other numbers are
// big-endian: "sp78" is signed with 8 fraction bits, so 0x2D80 = 11648 and 11648 / 256 = 45.5;
// "fpe2" has 2 fraction bits, so 0x1F40 = 8000 and 8000 / 4 = 2000. Too few bytes give no value,
// while extra bytes are ignored: "ui16" takes just the first two of four. The type must match with
// its trailing space, so "flt" decodes to nothing.
TEST(SMCDecode, ByType) {
    const DecodeCase cases[] = {
        {"flt ", {0x00, 0x00, 0x8C, 0x42}, 70.0},
        {"ui16", {0x00, 0x00, 0x8C, 0x42}, 0.0},
        {"flt ", {0x00, 0x00, 0x8C}, std::nullopt},
        {"sp78", {0x2D, 0x80}, 45.5},
        {"sp78", {0xFF, 0x00}, -1.0},
        {"sp78", {0x2D}, std::nullopt},
        {"fpe2", {0x1F, 0x40}, 2000.0},
        {"fpe2", {0x1F}, std::nullopt},
        {"ui8 ", {0xFE, 0x01}, 254.0},
        {"flag", {0x01}, 1.0},
        {"ui8 ", {}, std::nullopt},
        {"ui16", {0x12, 0x34}, 4660.0},
        {"ui32", {0x00, 0x00, 0x08, 0xB9}, 2233.0},
        {"ui32", {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295.0},
        {"ui32", {0x00, 0x00, 0x08}, std::nullopt},
        {"ch8*", {0x41, 0x42}, std::nullopt},
        {"????", {0x00, 0x00, 0x8C, 0x42}, std::nullopt},
        {"flt", {0x00, 0x00, 0x8C, 0x42}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SMC::decode(c.type, c.bytes), c.value) << c.type;
}

// Empty bytes mean that the type cannot be written, even if it can be read.
struct EncodeCase {
    const char* type;
    double value;
    std::optional<Bytes> bytes;
};

// Values are cut to whole numbers and clamped to the type's range. For "fpe2" the cut comes before
// the scaling: 2000.75 becomes 2000 and then 8000 = 0x1F40, where scaling first would give 8003 =
// 0x1F43. Its ceiling is 16383, since 16383 * 4 = 65532 = 0xFFFC still fits 16 bits. NaN for "ui8
// " must come out as 255. "ui32" and "sp78" decode but have no encoding.
TEST(SMCEncode, ByTypeWithClamps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const EncodeCase cases[] = {
        {"flt ", 70.0, Bytes{0x00, 0x00, 0x8C, 0x42}},
        {"ui8 ", -5, Bytes{0x00}},
        {"ui8 ", 300, Bytes{0xFF}},
        {"ui8 ", 1.9, Bytes{0x01}},
        {"ui8 ", nan, Bytes{0xFF}},
        {"flag", 1, Bytes{0x01}},
        {"ui16", 4660.9, Bytes{0x12, 0x34}},
        {"ui16", 70000, Bytes{0xFF, 0xFF}},
        {"fpe2", 2000.75, Bytes{0x1F, 0x40}},
        {"fpe2", 16383, Bytes{0xFF, 0xFC}},
        {"fpe2", 99999, Bytes{0xFF, 0xFC}},
        {"fpe2", -1, Bytes{0x00, 0x00}},
        {"ui32", 1, std::nullopt},
        {"sp78", 1, std::nullopt},
        {"ch8*", 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SMC::encode(c.type, c.value), c.bytes) << c.type << " " << c.value;
}

// Codes are signed 32-bit values but print as unsigned hex without padding, so 5 reads 0x5 and the
// SMC result 132 reads 0x84.
TEST(SMCError, Descriptions) {
    EXPECT_STREQ(SMCError::openFailed(std::int32_t(0xE00002C2)).what(), "Could not open AppleSMC (0xe00002c2)");
    EXPECT_STREQ(SMCError::callFailed("FNum", std::int32_t(0xE00002C2)).what(),
                 "SMC call for FNum failed (0xe00002c2)");
    EXPECT_STREQ(SMCError::smcResult("TC0P", 132).what(), "SMC rejected TC0P (result 0x84)");
    EXPECT_STREQ(SMCError::unsupportedType("PSTR", "sp78").what(), "Unsupported SMC type 'sp78' for PSTR");
    EXPECT_STREQ(SMCError::serviceNotFound().what(), "AppleSMC service not found");
    EXPECT_STREQ(SMCError::openFailed(5).what(), "Could not open AppleSMC (0x5)");
}

// The constructor itself must throw, so a caller never holds an SMC that is not open. FAIL() is
// reached only if construction succeeded.
TEST(SMCOpen, ReportsMissingServiceAndOpenFailure) {
    FakeSmc fake;
    fake.serviceFound = false;
    try {
        SMC smc(fake.transport());
        FAIL() << "opened without a service";
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::serviceNotFound);
    }
    fake.serviceFound = true;
    fake.openReturn = KernReturn::notPrivileged;
    try {
        SMC smc(fake.transport());
        FAIL() << "opened despite the failure";
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::openFailed);
        EXPECT_STREQ(error.what(), "Could not open AppleSMC (0xe00002c1)");
    }
}

class SMCWithKeys : public ::testing::Test {
protected:
    FakeSmc fake;
    // Optional because the SMC is opened in SetUp, after the keys are in place. Declared after the
    // fake, it is destroyed before it.
    std::optional<SMC> smc;

    void SetUp() override {
        // Stored first so that it takes index 0, which the listing tests rely on. Its real count,
        // 13, is set at the end of SetUp and must change whenever a key is added to or dropped
        // from this list.
        fake.setNumber("#KEY", "ui32", 0);
        fake.setNumber("FNum", "ui8 ", 2);
        fake.setNumber("F0Ac", "flt ", 2000);
        fake.setNumber("F0Mn", "flt ", 1000);
        fake.setNumber("F0Mx", "flt ", 5000);
        fake.setNumber("F0Md", "ui8 ", 0);
        fake.setNumber("F1Ac", "flt ", 500);
        fake.setNumber("F1Mn", "flt ", 1200);
        fake.setNumber("F1Mx", "flt ", 6000);
        fake.setNumber("F1md", "ui8 ", 0);
        fake.setNumber("F0Tg", "fpe2", 0);
        fake.setNumber("TC0P", "sp78", 45.5);
        fake.setNumber("PSTR", "flt ", 21.5);
        fake.setNumber("#KEY", "ui32", 13);
        smc.emplace(fake.transport());
    }
};

TEST_F(SMCWithKeys, ReadsTypeAndBytes) {
    const SMCValue value = smc->read("TC0P");
    EXPECT_EQ(value.key, "TC0P");
    EXPECT_EQ(value.type, "sp78");
    EXPECT_EQ(value.bytes, (Bytes{0x2D, 0x80}));
    EXPECT_EQ(smc->readNumber("TC0P"), 45.5);
    EXPECT_EQ(smc->readNumber("F0Ac"), 2000.0);
}

// The size comes from the key information asked just before: "PSTR" is a "flt ", so 4 bytes. The
// last request seen is therefore the read and not the lookup.
TEST_F(SMCWithKeys, ReadSendsTheKeySizeAndLeavesTheTypeOut) {
    smc->read("PSTR");
    const SMCParamStruct& request = fake.requests().back();
    EXPECT_EQ(request.data8, SMCCommand::readKey);
    EXPECT_EQ(request.key, SMC::fourCharCode("PSTR"));
    EXPECT_EQ(request.keyInfo.dataSize, 4u);
    EXPECT_EQ(request.keyInfo.dataType, 0u);
}

// Reads and writes share the cached information, so two writes to "F0Tg" need one lookup. The
// values themselves are not cached here: two reads of "TC0P" make two read calls. A key that was
// not found may appear later, so it is looked up again each time.
TEST_F(SMCWithKeys, KeyInformationIsCachedButMissesAreAskedAgain) {
    smc->read("TC0P");
    smc->read("TC0P");
    smc->write("F0Tg", 1500);
    smc->write("F0Tg", 1600);
    EXPECT_EQ(fake.count(SMCCommand::keyInfo, "TC0P"), 1);
    EXPECT_EQ(fake.count(SMCCommand::keyInfo, "F0Tg"), 1);
    EXPECT_EQ(fake.count(SMCCommand::readKey, "TC0P"), 2);

    EXPECT_THROW(smc->read("TX9Z"), SMCError);
    EXPECT_THROW(smc->read("TX9Z"), SMCError);
    EXPECT_EQ(fake.count(SMCCommand::keyInfo, "TX9Z"), 2);
}

// Two kinds of failure are kept apart: the controller answering with a result code (smcResult) and
// the call itself failing (callFailed). "TC0P" still reads in between, which shows that the
// failure belongs to "PSTR" alone.
TEST_F(SMCWithKeys, ErrorsCarryTheKeyAndCode) {
    try {
        smc->read("TX9Z");
        FAIL();
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::smcResult);
        EXPECT_STREQ(error.what(), "SMC rejected TX9Z (result 0x84)");
    }
    fake.failCalls("PSTR", KernReturn::badArgument);
    try {
        smc->readNumber("TC0P");
        smc->read("PSTR");
        FAIL();
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::callFailed);
        EXPECT_STREQ(error.what(), "SMC call for PSTR failed (0xe00002c2)");
    }
    // The same failure that makes read() throw becomes an empty value in readNumber().
    EXPECT_EQ(smc->readNumber("PSTR"), std::nullopt);
}

TEST_F(SMCWithKeys, LongKeysAreCutToThirtyTwoBytes) {
    // The key reports a size of 40, but no more than 32 bytes may come back.
    fake.set("LONG", FakeSmc::Key{"ch8*", Bytes(32, 7), 40u, std::nullopt});
    EXPECT_EQ(smc->read("LONG").bytes.size(), 32u);
}

TEST_F(SMCWithKeys, TypeBytesThatAreNotAsciiReadAsQuestionMarks) {
    fake.set("ODD1", FakeSmc::Key{"", Bytes{0, 0, 0x8C, 0x42}, std::nullopt, 0x666C74A0u});
    const SMCValue value = smc->read("ODD1");
    EXPECT_EQ(value.type, "????");
    EXPECT_EQ(SMC::decode(value.type, value.bytes), std::nullopt);
}

TEST_F(SMCWithKeys, WritesEncodedBytesWithTheKeySize) {
    smc->write("F0Tg", 2000.75);
    EXPECT_EQ(fake.lastWrite("F0Tg"), (Bytes{0x1F, 0x40}));
    EXPECT_EQ(fake.requests().back().keyInfo.dataSize, 2u);
    smc->write("F0Md", 300);
    EXPECT_EQ(fake.bytes("F0Md"), Bytes{0xFF});
}

// The type is checked before anything is written, so the count of write calls stays where it was.
// "#KEY" is a "ui32", which decodes but cannot be encoded.
TEST_F(SMCWithKeys, UnsupportedWritesAreRefusedBeforeAnyCall) {
    const auto before = fake.count(SMCCommand::writeKey, "TC0P");
    try {
        smc->write("TC0P", 50);
        FAIL();
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::unsupportedType);
        EXPECT_STREQ(error.what(), "Unsupported SMC type 'sp78' for TC0P");
    }
    EXPECT_THROW(smc->write("#KEY", 1), SMCError);
    EXPECT_EQ(fake.count(SMCCommand::writeKey, "TC0P"), before);
    EXPECT_EQ(fake.count(SMCCommand::writeKey, "#KEY"), 0);
}

// The call goes through and the controller says no, so the error carries its result code, 0x86,
// and not a kernel return.
TEST_F(SMCWithKeys, RefusedWritesThrowTheControllerResult) {
    fake.setWriteRule([](const std::string&, const Bytes&) { return SMCResult::keyNotWritable; });
    try {
        smc->write("F0Md", 1);
        FAIL();
    } catch (const SMCError& error) {
        EXPECT_STREQ(error.what(), "SMC rejected F0Md (result 0x86)");
    }
}

// Keys are asked for by index, from 0 to the count less one. Index 1 is "FNum"; when it fails,
// "F0Ac" moves up to second place and the listing still goes on to index 12.
TEST_F(SMCWithKeys, ListsAllKeysSkippingFailingIndexes) {
    auto keys = smc->allKeys();
    ASSERT_EQ(keys.size(), 13u);
    EXPECT_EQ(keys.front(), "#KEY");
    EXPECT_EQ(keys.back(), "PSTR");

    fake.failIndex(1);
    keys = smc->allKeys();
    ASSERT_EQ(keys.size(), 12u);
    EXPECT_EQ(keys[0], "#KEY");
    EXPECT_EQ(keys[1], "F0Ac");
    // The failing index is named in its own error text.
    EXPECT_EQ(fake.requests().back().data32, 12u);
}

// A count that is refused and a count key that does not exist both give an empty list instead of
// an exception.
TEST_F(SMCWithKeys, ListIsEmptyWithoutAKeyCount) {
    fake.failReads("#KEY", SMCResult::keyNotReadable);
    EXPECT_TRUE(smc->allKeys().empty());
    fake.remove("#KEY");
    EXPECT_TRUE(smc->allKeys().empty());
}

// A count past what a Mac's controller holds is an answer the SMC got wrong: nothing is listed or asked for
// it, and the fan count reads as one that did not read, with its reason.
TEST_F(SMCWithKeys, CountsPastARealMacReadAsNone) {
    struct Case {
        double keys;
        double fans;
        std::size_t listed;
        int fanCount;
        bool fanCountError;
    };
    // Both limits are inclusive: at mostKeys and mostFans the answers still count, and one more is
    // refused. In the second row the count is far above the keys held, so the indexes without a
    // key are skipped and 13 remain.
    const std::vector<Case> cases{
        {13, 2, 13, 2, false},
        {SMC::mostKeys, SMC::mostFans, 13, SMC::mostFans, false},
        {SMC::mostKeys + 1.0, SMC::mostFans + 1.0, 0, 0, true},
        {20'000'000, 255, 0, 0, true},
        {4'294'967'295.0, 255, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        fake.setNumber("#KEY", "ui32", c.keys);
        fake.setNumber("FNum", "ui8 ", c.fans);
        const auto indexesBefore = fake.count(SMCCommand::keyAtIndex, "");
        EXPECT_EQ(smc->allKeys().size(), c.listed);
        if (c.listed == 0) {
            // A refused count must stop the listing before its first index call; otherwise
            // 4294967295 would mean billions of calls.
            EXPECT_EQ(fake.count(SMCCommand::keyAtIndex, ""), indexesBefore);
        }
        EXPECT_EQ(smc->fanCount(), c.fanCount);
        // fanCount() gives 0 both for no fans and for a bad count; readFanCount() tells them apart
        // by its error.
        const auto counted = smc->readFanCount();
        EXPECT_EQ(counted.count, c.fanCount);
        EXPECT_EQ(counted.error.has_value(), c.fanCountError);
    }
}

// The mode key is spelled "Md" or "md" depending on the Mac. "F0Md" exists and is taken; "F1Md"
// does not, so fan 1 gets "F1md". Fan 7 has neither and falls back to the lower-case form, so a
// returned name does not prove that the key exists.
TEST_F(SMCWithKeys, FanCountAndModeKeys) {
    EXPECT_EQ(smc->fanCount(), 2);
    EXPECT_EQ(smc->fanModeKey(0), "F0Md");
    EXPECT_EQ(smc->fanModeKey(1), "F1md");
    EXPECT_EQ(smc->fanModeKey(7), "F7md");
    fake.setNumber("FNum", "flt ", 2.7);
    // Each check below opens a new SMC, so key information from an earlier read plays no part. A
    // count of 2.7 is cut to 2, and NaN or a missing key counts as no fans.
    FakeSmc other;
    other.setNumber("FNum", "flt ", 2.7);
    EXPECT_EQ(SMC(other.transport()).fanCount(), 2);
    other.setNumber("FNum", "flt ", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(SMC(other.transport()).fanCount(), 0);
    other.remove("FNum");
    EXPECT_EQ(SMC(other.transport()).fanCount(), 0);
}

// Unlike a plain read, a mode key that is not found is remembered: three questions make one
// lookup. A call that got no answer proves nothing about the key, so fan 2 is asked again and
// "F2Md" is found once it exists.
TEST_F(SMCWithKeys, ModeKeysAreAskedOnceUnlessTheCallFailed) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(smc->fanModeKey(1), "F1md");
    EXPECT_EQ(fake.count(SMCCommand::keyInfo, "F1Md"), 1);
    fake.failCalls("F2Md", KernReturn::notResponding); // no answer: not settled
    smc->fanModeKey(2);
    fake.failCalls("F2Md", KernReturn::success);
    fake.setNumber("F2Md", "ui8 ", 0);
    EXPECT_EQ(smc->fanModeKey(2), "F2Md");
}

TEST_F(SMCWithKeys, AReadingPassReadsEachKeyOnceUntilAWrite) {
    {
        SMC::ReadingPass pass(*smc);
        EXPECT_EQ(smc->readNumber("F0Ac"), 2000.0);
        fake.setNumber("F0Ac", "flt ", 2100);
        EXPECT_EQ(smc->readNumber("F0Ac"), 2000.0);
        EXPECT_EQ(smc->readNumber("TX9Z"), std::nullopt);
        EXPECT_EQ(smc->readNumber("TX9Z"), std::nullopt); // a failure is not asked again either
        // Worked out from the 2000 kept by the pass: (2000 - 1000) / 4000 = 0.25 for fan 0 and 0
        // for fan 1. The new 2100 would have given 0.1375.
        EXPECT_DOUBLE_EQ(*meanFanLevel(*smc), 0.125);
        EXPECT_EQ(fake.count(SMCCommand::readKey, "F0Ac"), 1);
        EXPECT_EQ(fake.count(SMCCommand::keyInfo, "TX9Z"), 1);
        EXPECT_EQ(fake.count(SMCCommand::readKey, "FNum"), 1);

        smc->write("F0Tg", 1500); // a write can change other keys: everything is read afresh
        EXPECT_EQ(smc->readNumber("F0Ac"), 2100.0);
        EXPECT_EQ(fake.count(SMCCommand::readKey, "F0Ac"), 2);
    }
    fake.setNumber("F0Ac", "flt ", 2200);
    EXPECT_EQ(smc->readNumber("F0Ac"), 2200.0); // outside a pass every read asks
    for (const double rpm : {2300.0, 2400.0}) {
        SMC::ReadingPass next(*smc);
        fake.setNumber("F0Ac", "flt ", rpm);
        // The prefetch comes after the new value is set, so a value left over from the previous
        // pass would show up below. A missing key in the list must not spoil the others.
        smc->prefetch(std::vector<std::string>{"F0Ac", "TX9Z"});
        EXPECT_EQ(smc->readNumber("F0Ac"), rpm) << "each pass reads afresh";
        EXPECT_EQ(smc->readNumber("TX9Z"), std::nullopt);
    }
}

TEST_F(SMCWithKeys, FanLevels) {
    EXPECT_DOUBLE_EQ(*fanLevel(*smc, 0), 0.25);
    EXPECT_EQ(fanLevel(*smc, 1), 0.0); // below its minimum
    EXPECT_DOUBLE_EQ(*meanFanLevel(*smc), 0.125);
    fake.setNumber("F1Mx", "flt ", 1200); // no range
    EXPECT_EQ(fanLevel(*smc, 1), std::nullopt);
    EXPECT_DOUBLE_EQ(*meanFanLevel(*smc), 0.25);
    fake.remove("F0Ac");
    EXPECT_EQ(fanLevel(*smc, 0), std::nullopt);
    EXPECT_EQ(meanFanLevel(*smc), std::nullopt);
}

// Only a finite reading that is not negative passes; the rest read as unknown, never as 0.
TEST_F(SMCWithKeys, SystemPower) {
    EXPECT_EQ(systemPower(*smc), 21.5);
    fake.setNumber("PSTR", "flt ", -1);
    EXPECT_EQ(systemPower(*smc), std::nullopt);
    fake.setNumber("PSTR", "flt ", std::numeric_limits<float>::infinity());
    EXPECT_EQ(systemPower(*smc), std::nullopt);
    fake.remove("PSTR");
    EXPECT_EQ(systemPower(*smc), std::nullopt);
}

} // namespace
} // namespace aerlo
