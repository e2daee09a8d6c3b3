// What a value box of a real editor keeps of typed and pasted characters,
// and that every code line it gives stays one line of printable text.
#include "fixtures.h"
#include "frmAbil.h"
#include "ui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace olv {
namespace {

// A text as it reads in a failure message, other characters as \u codes.
std::string Visible(const QString& text)
{
    std::string shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            shown += char(c.unicode());
        else
            shown += QStringLiteral("\\u%1").arg(unsigned(c.unicode()), 4, 16, QLatin1Char('0')).toStdString();
    }
    return shown;
}

// Types `text` one character at a time; a character outside the 16 bits
// comes as one key press carrying both halves, as the keyboard gives it.
void Type(QLineEdit* box, const QString& text)
{
    for (const uint code : text.toUcs4()) {
        const char32_t c = code;
        if (c >= 0x20 && c < 0x7F)
            QTest::keyClick(box, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

// Pastes `text` from the clipboard with Ctrl+V.
void Paste(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    ASSERT_EQ(Visible(QApplication::clipboard()->text()), Visible(text)) << "the clipboard keeps the text";
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

TEST(ValueBox, KeepsPrintableCharactersOnlyAndEveryCodeLineStaysOneLine)
{
    test::WorkDir dir;
    test::UiCapture ui;
    frmAbil window;
    ASSERT_TRUE(test::ShowActive(&window));
    auto* entries = window.findChild<QComboBox*>(QStringLiteral("cboAbility"));
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("cbCopy"));
    ASSERT_NE(entries, nullptr);
    ASSERT_NE(copy, nullptr);
    const QRegularExpression codeLines(QStringLiteral("\\A(?:[38]0[0-9A-F]{6} [ -~]{1,4}\r\n)*\\z"));

    const struct {
        const char* what;
        QString input;
        QString kept;
    } cases[] = {
        {"line break", QStringLiteral("1\r\n2"), QStringLiteral("12")},
        {"tab", QStringLiteral("\t7"), QStringLiteral("7")},
        {"NUL", QStringLiteral("3") + QChar(0) + QStringLiteral("4"), QStringLiteral("34")},
        {"other controls", QStringLiteral("\x01\x1b\x7f") + QStringLiteral("5"), QStringLiteral("5")},
        {"next line, line separator", QStringLiteral("6\u0085\u20287"), QStringLiteral("67")},
        {"letter outside ASCII", QStringLiteral("\u00e99"), QStringLiteral("9")},
        {"emoji (surrogate pair)", QStringLiteral("A") + QString::fromUcs4(U"\U0001F600", 1), QStringLiteral("A")},
        {"lower case", QStringLiteral("ff"), QStringLiteral("ff")},
        {"minus", QStringLiteral("-1"), QStringLiteral("-1")},
        {"prefix", QStringLiteral("0x12"), QStringLiteral("0x12")},
        {"letters first", QStringLiteral("a5"), QStringLiteral("a5")},
        {"five characters", QStringLiteral("ABCDE"), QStringLiteral("ABCD")},
        {"controls before four characters", QStringLiteral("\t\x1b") + QStringLiteral("AB12"), QStringLiteral("AB12")},
        {"emoji before two letters", QString::fromUcs4(U"\U0001F600\U0001F600", 2) + QStringLiteral("AB"),
         QStringLiteral("AB")},
    };
    // A help row, a list row and a flag row.
    for (const int row : {0, 1, 3}) {
        auto* box = window.findChild<QLineEdit*>(ArrayName("tbValue", row));
        auto* label = window.findChild<QLabel*>(ArrayName("lblCodePrefix", row));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(label, nullptr);
        for (const bool pasted : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", " << (pasted ? "pasted " : "typed ") << c.what);
                // Every row back to its loaded value.
                entries->setCurrentIndex(2);
                entries->setCurrentIndex(1);
                ASSERT_EQ(box->text().toStdString(), "0000");

                QTest::mouseClick(box, Qt::LeftButton);
                ASSERT_TRUE(box->hasFocus());
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
                if (pasted)
                    Paste(box, c.input);
                else
                    Type(box, c.input);
                EXPECT_EQ(Visible(box->text()), Visible(c.kept));

                QTest::mouseClick(copy, Qt::LeftButton);
                const QString copied = QApplication::clipboard()->text();
                EXPECT_TRUE(codeLines.match(copied).hasMatch()) << Visible(copied);
                // The row's refresh may have rewritten the box; the line
                // carries what it holds.
                const QString line = box->text() == QStringLiteral("0000")
                                         ? QString()
                                         : label->text() + QLatin1Char(' ') + box->text() + QStringLiteral("\r\n");
                EXPECT_EQ(Visible(copied), Visible(line));
            }
        }
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

}  // namespace
}  // namespace olv
