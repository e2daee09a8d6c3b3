// The character table and the text converter window, driven as a user
// types into it.
#include "char_codes.h"
#include "fixtures.h"
#include "frmTexConv.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace olv;

namespace {

const char kTable[] = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz #";

// The code number the table gives the character at kTable[i].
int CodeAt(int i)
{
    if (i < 61)
        return i + 1;
    return i == 61 ? 0xFA : 0xFE;
}

QString Hex2(int code)
{
    return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

// ------------------------------------------------------------ the table

TEST(CharCodes, EveryCharacterOfTheTableGivesItsCodeAndBack)
{
    test::UiCapture ui;
    for (int i = 0; kTable[i]; ++i) {
        const char32_t c = char32_t(kTable[i]);
        EXPECT_EQ(Letter2Hex(c), Hex2(CodeAt(i))) << kTable[i];
        EXPECT_EQ(Hex2Letter(CodeAt(i)), QLatin1Char(kTable[i])) << kTable[i];
    }
    EXPECT_EQ(ui.beeps, 0);
    // Spot checks against the table's own rows.
    EXPECT_EQ(Letter2Hex(U'A'), "0A");
    EXPECT_EQ(Letter2Hex(U'Z'), "23");
    EXPECT_EQ(Letter2Hex(U'a'), "24");
    EXPECT_EQ(Letter2Hex(U'z'), "3D");
    EXPECT_EQ(Letter2Hex(U' '), "FA");
    EXPECT_EQ(Letter2Hex(U'#'), "FE");
}

TEST(CharCodes, CharactersOutsideTheTableGiveFAAndOneBeepEach)
{
    test::UiCapture ui;
    for (char32_t c : {U'0', U'!', U'?', U'@', U'[', U'`', U'{', U'\t', U'\u00E9', U'\u00C4', U'\U0001F600'}) {
        const int before = ui.beeps;
        EXPECT_EQ(Letter2Hex(c), "FA") << unsigned(c);
        EXPECT_EQ(ui.beeps, before + 1) << unsigned(c);
    }
}

TEST(CharCodes, NumbersOutsideTheTableGiveAQuestionMarkAndOneBeepEach)
{
    test::UiCapture ui;
    int outside = 0;
    for (int n = -2; n <= 300; ++n) {
        const bool inTable = (n >= 1 && n <= 61) || n == 0xFA || n == 0xFE;
        const int before = ui.beeps;
        const QChar c = Hex2Letter(n);
        if (inTable) {
            EXPECT_NE(c, QLatin1Char('?')) << n;
            EXPECT_EQ(ui.beeps, before) << n;
        } else {
            ++outside;
            EXPECT_EQ(c, QLatin1Char('?')) << n;
            EXPECT_EQ(ui.beeps, before + 1) << n;
        }
    }
    EXPECT_EQ(outside, 303 - 63);
    EXPECT_EQ(Hex2Letter(1), QLatin1Char('1'));
    EXPECT_EQ(Hex2Letter(9), QLatin1Char('9'));
    EXPECT_EQ(Hex2Letter(10), QLatin1Char('A'));
    EXPECT_EQ(Hex2Letter(35), QLatin1Char('Z'));
    EXPECT_EQ(Hex2Letter(36), QLatin1Char('a'));
    EXPECT_EQ(Hex2Letter(61), QLatin1Char('z'));
    EXPECT_EQ(Hex2Letter(0x7FFFFFFF), QLatin1Char('?'));
}

TEST(CharCodes, PairsAreReadByTheHexReading)
{
    const struct {
        const char* codes;
        const char* english;
        int beeps;
    } cases[] = {
        {"2425", "ab", 0}, {"23FE01FA", "Z#1 ", 0}, {"3d", "z", 0},  // either case
        {"0b", "B", 0},    {"1Z", "1", 0},                           // up to the first character that is no digit
        {" A", "A", 0},                                              // blanks are passed over
        {"ZZ", "?", 1},                                              // no digit reads 0
        {"00", "?", 1},    {"FF", "?", 1},          {"3E", "?", 1}, {"", "", 0},
    };
    for (const auto& c : cases) {
        test::UiCapture ui;
        EXPECT_EQ(CodesToEnglish(QString::fromLatin1(c.codes)), QString::fromLatin1(c.english)) << c.codes;
        EXPECT_EQ(ui.beeps, c.beeps) << c.codes;
    }
}

TEST(CharCodes, ACharacterOfTwoUnitsIsOneCharacter)
{
    test::UiCapture ui;
    EXPECT_EQ(EnglishToCodes(QStringLiteral("a\U0001F600b")), "24FA25");
    EXPECT_EQ(ui.beeps, 1);
}

// ------------------------------------------------------------ the window

namespace {

class TexConvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<frmTexConv>();
        english = window->findChild<QLineEdit*>(QStringLiteral("tbEnglish"));
        codes = window->findChild<QLineEdit*>(QStringLiteral("tbCodes"));
        ASSERT_NE(english, nullptr);
        ASSERT_NE(codes, nullptr);
        ASSERT_TRUE(test::ShowActive(window.get()));
    }

    // Puts the caret at the end of `box` (focused) and types `keys`.
    void typeAtEnd(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        box->setCursorPosition(int(box->text().size()));
        QTest::keyClicks(box, keys);
    }
    // Selects everything in `box` and deletes it, as a user would.
    void clear(QLineEdit* box)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    // Starts from an English text typed into an empty box.
    void startWith(const QString& text)
    {
        clear(english);
        typeAtEnd(english, text);
        ui.beeps = 0;
    }

    test::UiCapture ui;  // before the window: its load must not beep either
    std::unique_ptr<frmTexConv> window;
    QLineEdit* english = nullptr;
    QLineEdit* codes = nullptr;
};

}  // namespace

TEST_F(TexConvTest, OpensWithTheLoadTextAndItsCodesAtTheTopLeft)
{
    EXPECT_EQ(window->objectName(), "frmTexConv");
    EXPECT_EQ(window->windowTitle(), "FFT Text Converter");
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(english->text(), "Your text goes here");
    EXPECT_EQ(codes->text(), "22323835FA37283B37FA2A322836FA2B283528");
    EXPECT_EQ(codes->text().size(), 38);
    EXPECT_EQ(english->cursorPosition(), english->text().size());
    EXPECT_EQ(codes->cursorPosition(), codes->text().size());
    EXPECT_EQ(QApplication::focusWidget(), english);
    EXPECT_EQ(ui.beeps, 0);

    EXPECT_EQ(window->size(), QSize(355, 71));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->frameGeometry().topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    EXPECT_EQ(english->geometry(), QRect(8, 8, 337, 19));
    EXPECT_EQ(codes->geometry(), QRect(8, 40, 337, 19));
}

TEST_F(TexConvTest, TypedTextBecomesCodes)
{
    startWith(QStringLiteral("ab"));
    EXPECT_EQ(codes->text(), "2425");
    startWith(QStringLiteral("Z#1 "));
    EXPECT_EQ(codes->text(), "23FE01FA");
    EXPECT_EQ(english->text(), "Z#1 ");
    startWith(QStringLiteral("123456789"));
    EXPECT_EQ(codes->text(), "010203040506070809");
    EXPECT_EQ(codes->cursorPosition(), codes->text().size());
}

TEST_F(TexConvTest, AZeroBeepsOnceAndBecomesABlank)
{
    startWith(QStringLiteral("ab"));
    typeAtEnd(english, QStringLiteral("0"));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(codes->text(), "2425FA");
    EXPECT_EQ(english->text(), "ab ");
    EXPECT_EQ(english->cursorPosition(), 3);
}

TEST_F(TexConvTest, ClearingEitherBoxClearsTheOther)
{
    clear(english);
    EXPECT_EQ(english->text(), "");
    EXPECT_EQ(codes->text(), "");
    startWith(QStringLiteral("Hello"));
    clear(codes);
    EXPECT_EQ(codes->text(), "");
    EXPECT_EQ(english->text(), "");
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(TexConvTest, AnOddCodeTextChangesNothingAndAPairWithoutCharacterBecomesFA)
{
    startWith(QStringLiteral("ab"));
    typeAtEnd(codes, QStringLiteral("4"));
    EXPECT_EQ(codes->text(), "24254");
    EXPECT_EQ(english->text(), "ab");
    EXPECT_EQ(ui.beeps, 0);
    typeAtEnd(codes, QStringLiteral("1"));
    EXPECT_EQ(ui.beeps, 2);  // "?" in B, then again in A
    EXPECT_EQ(codes->text(), "2425FA");
    EXPECT_EQ(english->text(), "ab ");
    EXPECT_EQ(codes->cursorPosition(), 6);
    EXPECT_EQ(english->cursorPosition(), 3);
}

TEST_F(TexConvTest, CodesComeBackInTheirOwnFormOnlyWhenTheTextChanges)
{
    startWith(QStringLiteral("ab"));
    typeAtEnd(codes, QStringLiteral("0b"));
    EXPECT_EQ(english->text(), "abB");
    EXPECT_EQ(codes->text(), "24250B");

    // Retyping "0B" as "0b" leaves the English text as it is: nothing
    // rewrites the code box.
    codes->setCursorPosition(4);
    codes->cursorForward(true, 2);
    QTest::keyClicks(codes, QStringLiteral("0b"));
    EXPECT_EQ(codes->text(), "24250b");
    EXPECT_EQ(english->text(), "abB");

    // "1Z" reads as 1 and comes back as "01".
    typeAtEnd(codes, QStringLiteral("1Z"));
    EXPECT_EQ(english->text(), "abB1");
    EXPECT_EQ(codes->text(), "24250B01");
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(TexConvTest, EachTypedPairSettlesAsTheTableSays)
{
    const struct {
        const char* pair;
        const char* english;  // what the pair adds to the English box
        const char* codes;    // what it becomes in the code box
        int beeps;
    } cases[] = {
        {"00", " ", "FA", 2}, {"FF", " ", "FA", 2}, {"ZZ", " ", "FA", 2}, {"3E", " ", "FA", 2},
        {"FE", "#", "FE", 0}, {"FA", " ", "FA", 0}, {"3d", "z", "3D", 0}, {"09", "9", "09", 0},
    };
    for (const auto& c : cases) {
        startWith(QStringLiteral("ab"));
        typeAtEnd(codes, QString::fromLatin1(c.pair));
        EXPECT_EQ(english->text(), QStringLiteral("ab") + QLatin1String(c.english)) << c.pair;
        EXPECT_EQ(codes->text(), QStringLiteral("2425") + QLatin1String(c.codes)) << c.pair;
        EXPECT_EQ(ui.beeps, c.beeps) << c.pair;
    }
}

TEST_F(TexConvTest, CodesOfDigitsGiveTheDigits)
{
    clear(english);
    typeAtEnd(codes, QStringLiteral("010203040506070809"));
    EXPECT_EQ(english->text(), "123456789");
    EXPECT_EQ(codes->text(), "010203040506070809");
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(TexConvTest, TypingInTheMiddleMovesTheCaretToTheEnd)
{
    startWith(QStringLiteral("abc"));
    english->setCursorPosition(1);
    QTest::keyClicks(english, QStringLiteral("Z"));
    EXPECT_EQ(english->text(), "aZbc");
    EXPECT_EQ(codes->text(), "24232526");
    EXPECT_EQ(english->cursorPosition(), 4);
    EXPECT_EQ(codes->cursorPosition(), 8);

    // A character outside the table typed over a blank leaves the codes as
    // they are: the English box keeps it, with its caret where it was.
    startWith(QStringLiteral("a b"));
    english->setCursorPosition(1);
    english->cursorForward(true, 1);
    QTest::keyClicks(english, QStringLiteral("!"));
    EXPECT_EQ(english->text(), "a!b");
    EXPECT_EQ(codes->text(), "24FA25");
    EXPECT_EQ(english->cursorPosition(), 2);
    EXPECT_EQ(codes->cursorPosition(), 6);
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(TexConvTest, TextsOfAnyLengthConvertAndKeystrokesStayQuick)
{
    QString text;
    QString expected;
    for (int i = 0; i < 100000; ++i) {
        const int k = i % 63;
        text += QLatin1Char(kTable[k]);
        expected += Hex2(CodeAt(k));
    }
    english->setText(text);
    ASSERT_EQ(english->text().size(), 100000);  // no length limit cuts it
    EXPECT_EQ(codes->text(), expected);
    EXPECT_EQ(ui.beeps, 0);

    // A keystroke at the end of either box converts the whole text. Each pass
    // is linear; a rebuild per character would take far longer than this.
    QElapsedTimer timer;
    timer.start();
    typeAtEnd(english, QStringLiteral("0"));
    EXPECT_EQ(english->text().size(), 100001);
    EXPECT_EQ(english->text().right(1), " ");
    EXPECT_EQ(codes->text().size(), 200002);
    EXPECT_TRUE(codes->text().endsWith(QLatin1String("FA")));
    typeAtEnd(codes, QStringLiteral("24"));
    EXPECT_EQ(english->text().size(), 100002);
    EXPECT_TRUE(english->text().endsWith(QLatin1String(" a")));
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(ui.beeps, 1);

    // Codes pasted into the code box convert back the same way.
    codes->setText(expected);
    EXPECT_EQ(english->text(), text);
    clear(english);
    EXPECT_EQ(codes->text(), "");
}
