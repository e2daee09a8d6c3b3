// The game's character table as data: 63 characters, each with a code
// number shown as two upper-case hex digits. Digits "1" to "9" are 01 to 09
// (there is no "0"), "A" to "Z" are 0A to 23, "a" to "z" are 24 to 3D, a
// blank is FA and "#" is FE. The conversions give a substitute for what lies
// outside the table and say how many substitutes they gave; they sound
// nothing (the window layer does).
#pragma once

#include <QString>
#include <cstdint>

namespace olv {

// The code number of a character, or -1 outside the table.
int CharacterCode(char32_t character);
// The character of a code number, or '\0' outside the table.
char16_t CodeCharacter(int32_t code);

// Every character's code as two hex digits, in one pass; a character outside
// the table gives "FA". A character of two UTF-16 units counts as one.
QString CodesOfText(const QString& text, int* substituted = nullptr);

// The characters of `codes` read two at a time from the start, each pair by
// the hex reading of a value box; a number outside the table gives "?". An
// odd last character is ignored.
QString TextOfCodes(const QString& codes, int* substituted = nullptr);

}  // namespace olv
