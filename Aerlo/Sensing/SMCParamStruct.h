/*
 * Pins down, byte for byte, an 80-byte record that callers fill with a command and read the answer
 * from. Filler members stand wherever alignment would otherwise open a gap, so each byte belongs
 * to a named member. The assertions stop the build if a changed field shifts the ones after it.
 * The constants at the end are the values that go into and come out of two of its one-byte fields.
 */
#pragma once

// The SMC user client's request and reply record, shared by `SMC` and the simulated Mac.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace aerlo {

// All members start at zero, so a new record carries no leftover memory; a caller sets only the
// fields its command needs.
struct SMCParamStruct {
    struct Version {
        std::uint8_t major = 0;
        std::uint8_t minor = 0;
        std::uint8_t build = 0;
        std::uint8_t reserved = 0;
        std::uint16_t release = 0;
    };
    struct PLimitData {
        std::uint16_t version = 0;
        std::uint16_t length = 0;
        std::uint32_t cpuPLimit = 0;
        std::uint32_t gpuPLimit = 0;
        std::uint32_t memPLimit = 0;
    };
    // Packed: the record's `padding` sits right after these nine bytes, not after a padded twelve.
    struct __attribute__((packed)) KeyInfo {
        std::uint32_t dataSize = 0;
        std::uint32_t dataType = 0;
        std::uint8_t dataAttributes = 0;
        bool operator==(const KeyInfo&) const = default;
    };

    std::uint32_t key = 0;
    Version vers;
    // `vers` ends at 4 + 6 = 10, and the 32-bit limits need a multiple of 4, so these two bytes
    // carry `pLimitData` to 12.
    std::uint8_t alignment0[2] = {};
    PLimitData pLimitData;
    KeyInfo keyInfo;
    // `keyInfo` ends at 28 + 9 = 37; this byte brings the 16-bit `padding` to the even offset 38.
    std::uint8_t alignment1 = 0;
    std::uint16_t padding = 0;
    std::uint8_t result = 0;
    std::uint8_t status = 0;
    std::uint8_t data8 = 0;
    // `data8` sits at 42, so one filler byte puts `data32` at 44.
    std::uint8_t alignment2 = 0;
    std::uint32_t data32 = 0;
    std::uint8_t bytes[32] = {};
};

// The record can be handed over and copied as raw bytes only while this holds; a member with its
// own copy constructor or destructor would break it.
static_assert(std::is_trivially_copyable_v<SMCParamStruct>);
static_assert(sizeof(SMCParamStruct) == 80);
static_assert(offsetof(SMCParamStruct, key) == 0);
static_assert(offsetof(SMCParamStruct, vers) == 4);
static_assert(sizeof(SMCParamStruct::Version) == 6);
static_assert(offsetof(SMCParamStruct, pLimitData) == 12);
static_assert(sizeof(SMCParamStruct::PLimitData) == 16);
static_assert(offsetof(SMCParamStruct, keyInfo) == 28);
static_assert(sizeof(SMCParamStruct::KeyInfo) == 9);
// Offsets inside `KeyInfo` count from its own start, so the record's offset is added: 28 + 4 = 32.
static_assert(offsetof(SMCParamStruct, keyInfo) + offsetof(SMCParamStruct::KeyInfo, dataType) == 32);
static_assert(offsetof(SMCParamStruct, keyInfo) + offsetof(SMCParamStruct::KeyInfo, dataAttributes) == 36);
static_assert(offsetof(SMCParamStruct, padding) == 38);
static_assert(offsetof(SMCParamStruct, result) == 40);
static_assert(offsetof(SMCParamStruct, status) == 41);
static_assert(offsetof(SMCParamStruct, data8) == 42);
static_assert(offsetof(SMCParamStruct, data32) == 44);
static_assert(offsetof(SMCParamStruct, bytes) == 48);

// Commands carried in `data8`.
namespace SMCCommand {
inline constexpr std::uint8_t readKey = 5;
inline constexpr std::uint8_t writeKey = 6;
inline constexpr std::uint8_t keyAtIndex = 8;
inline constexpr std::uint8_t keyInfo = 9;
} // namespace SMCCommand

// The controller's result codes in `result`.
namespace SMCResult {
inline constexpr std::uint8_t success = 0x00;
inline constexpr std::uint8_t error = 0x01;
inline constexpr std::uint8_t keyNotFound = 0x84;
inline constexpr std::uint8_t keyNotReadable = 0x85;
inline constexpr std::uint8_t keyNotWritable = 0x86;
inline constexpr std::uint8_t keySizeMismatch = 0x87;
inline constexpr std::uint8_t badArgument = 0x89;
inline constexpr std::uint8_t indexRange = 0xB8;
inline constexpr std::uint8_t badCommand = 0xC0;
} // namespace SMCResult

} // namespace aerlo
