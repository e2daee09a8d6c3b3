/*
 * Converts between numbers and their hexadecimal or binary texts, keeping no state between calls.
 * Values go out through Hex16 or QString::number and are padded by ZeroPad. Text comes back
 * through HexReading, which undoes HexText4 for any 16-bit value.
 */
#include "conversions.h"

namespace olv {

QString ZeroPad(const QString& text, int width)
{
    const qsizetype count = width - text.size();
    if (count <= 0)
        return text;
    return QString(count, QLatin1Char('0')) + text;
}

QString TrimStr(qint64 number)
{
    return QString::number(number);
}

QString Hex2Bin(const QString& text)
{
    static const char* const kNibbles[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    QString result;
    result.reserve(text.size() * 4);
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit >= 0)
            result += QLatin1String(kNibbles[digit]);
    }
    return result;
}

QString Hex16(int16_t value)
{
    return QString::number(static_cast<uint16_t>(value), 16).toUpper();
}

QString HexText4(int16_t value)
{
    return ZeroPad(Hex16(value), 4);
}

int16_t HexReading(const QString& text)
{
    uint32_t value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ')
            continue;
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else
            break;
        // The mask drops the oldest digit on overflow, so a fifth digit pushes out the first:
        // 12345 reads as 2345.
        value = ((value << 4) | uint32_t(digit)) & 0xFFFFu;
    }
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

QString LoadedText(int32_t value)
{
    // The cast covers 32 bits, so a negative value gives eight digits here: -1 is FFFFFFFF, not
    // FFFF as in HexText4.
    return ZeroPad(QString::number(static_cast<uint32_t>(value), 16).toUpper(), 4);
}

QString AddressText(CodeType codeType, uint32_t address)
{
    // A byte write to address 0x1234 gives 30 followed by 001234, that is 30001234.
    return QString::number(int(codeType), 16) + ZeroPad(QString::number(address, 16).toUpper(), 6);
}

}  // namespace olv
