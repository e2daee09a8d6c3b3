// The game's character codes as the text converter uses them: the
// conversions of char_table.h, sounding the beep once for every character
// outside the table (through olv::Beep, so tests can count it).
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace olv {

// The code text of one character: always two characters. A character
// outside the table gives "FA" and beeps.
QString Letter2Hex(char32_t character);

// The character of a code number. A number outside the table (0, 62 to 249,
// 251 to 253, 255 and anything outside 0 to 255) gives "?" and beeps.
QChar Hex2Letter(int32_t code);

// Letter2Hex of every character of `text`, joined, in one pass. A character
// written with two UTF-16 units counts as one character.
QString EnglishToCodes(const QString& text);

// The text of `codes` read two characters at a time from the start: each
// pair by the hex reading of a value box (blanks passed over, leading hex
// digits, none reads 0), then Hex2Letter. An odd last character is ignored;
// the converter only calls this for an even length.
QString CodesToEnglish(const QString& codes);

}  // namespace olv
