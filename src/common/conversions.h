// Small text conversions that every editor shares.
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

}  // namespace olv
