// Small text conversions that every editor shares, and the texts of a code
// line: the hex reading of a value box, the loaded text and the address.
#pragma once

#include <QString>
#include <cstdint>

namespace olv {

// Puts "0" in front of text until it is `width` characters long; a longer
// text comes back unchanged (never cut), letters keep their case.
QString ZeroPad(const QString& text, int width);

// A number's decimal text: no leading blank, no leading zeros, "-" before a
// negative number.
QString TrimStr(qint64 number);

// Four binary digits for each hexadecimal digit of text (either case), most
// significant first; any other character adds nothing.
QString Hex2Bin(const QString& text);

// Upper-case hexadecimal of a 16-bit signed value: one to four digits
// without leading zeros, a negative value as its four-digit two's complement
// (-1 gives FFFF).
QString Hex16(int16_t value);

// Upper-case hexadecimal of a value written as four digits by ZeroPad:
// 255 gives 00FF, -1 (as a 16-bit value) gives FFFF.
QString HexText4(int16_t value);

// A value box's text read as hexadecimal: blanks are passed over, the hex
// digits from the start up to the first other character are read, no digit
// reads 0; the digits form a 16-bit two's-complement number (FFFF is -1).
int16_t HexReading(const QString& text);

// A loaded value as its loaded text: upper-case hex, padded to four digits.
QString LoadedText(int32_t value);

// The code type that begins an address label: a byte or a 16-bit write.
enum class CodeType : uint8_t { Byte = 0x30, Word = 0x80 };
inline constexpr CodeType kByteWrite = CodeType::Byte;
inline constexpr CodeType kWordWrite = CodeType::Word;

// The address label's text: code type and the address as six hex digits.
QString AddressText(CodeType codeType, uint32_t address);

}  // namespace olv
