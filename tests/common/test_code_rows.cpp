// The shared row mechanism, proven on a small editor of three rows: a flag
// row, a list row and a plain row over a three-record table.
#include "code_rows.h"
#include "editor_fixture.h"
#include "memory_image.h"
#include "ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace olv;

namespace {

// The index is the bit number: 0x80 belongs to box 7, the rightmost one, since the left edges
// start at 3000 twips and rise by 600.
const FlagRow::Box kFlagBoxes[8] = {
    {"b0", nullptr, 3000, 600}, {"b1", nullptr, 3600, 600}, {"b2", nullptr, 4200, 600}, {"b3", nullptr, 4800, 600},
    {"b4", nullptr, 5400, 600}, {"b5", nullptr, 6000, 600}, {"b6", nullptr, 6600, 600}, {"b7", nullptr, 7200, 600},
};

// The window ties the three parts together: the entry list picks a record, CodeRows asks the
// callbacks for value and address, and UpdateInfo hands a row's reading on to its check boxes or
// list.
class SmallEditor : public QWidget {
public:
    // Loaded values by record: {flag row, list row, plain row}.
    explicit SmallEditor(std::vector<std::array<int, 3>> records) : m_table(3, int(records.size()))
    {
        resize(800, 200);
        // The records come record first, while the table is set field first, so the two indexes
        // change places here.
        for (int r = 0; r < int(records.size()); ++r)
            for (int f = 0; f < 3; ++f)
                m_table.set(f, r, records[size_t(r)][size_t(f)]);

        entries = new QComboBox(this);
        entries->setObjectName(QStringLiteral("cboEntry"));
        // The first item added makes Qt select index 0 by itself. The handler is connected further
        // down, so this change does not reach rows while that pointer is still unset.
        for (int r = 0; r < int(records.size()); ++r)
            entries->addItem(QStringLiteral("entry %1").arg(r));

        // Each record takes three addresses, one per row: entry 1, row 0 gives 0x61000 + 1 * 3 + 0
        // = 0x61003. The callbacks use members of this window, so they must not be called once it
        // is gone.
        rows = new CodeRows(
            this, {"lblCodePrefix", "tbValue", true, [this] { return entries->currentIndex(); },
                   [this](int row, int entry) { return m_table.at(row, entry); },
                   [](int row, int entry) { return AddressText(kByteWrite, 0x61000u + uint32_t(entry * 3 + row)); },
                   [this](int row) { UpdateInfo(row); }});
        for (int row = 0; row < 3; ++row)
            rows->addRow(TwipRect(600, 600 + 360 * row, 975, 255), TwipRect(1700, 600 + 360 * row, 615, 285),
                         QStringLiteral("30061000"), QStringLiteral("xxxx"));

        // Top 600 lines up with row 0, as 960 does for the list and row 1. Row 2 gets no
        // companion.
        flags = new FlagRow(this, "cbFlags", kFlagBoxes, 600, 255);
        flags->bindTo(rows->box(0));

        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cboList"));
        combo->setGeometry(TwipRect(3000, 960, 2000, 330));
        list = new ListRow(combo, rows->box(1));
        QStringList items;
        for (int i = 0; i < 16; ++i)
            items << QStringLiteral("item %1").arg(i);
        list->fill(items);

        copy = AddCopyControls(this, *rows, QStringLiteral("Copy Codes"), TwipRect(9000, 0, 1215, 495),
                               TwipRect(9000, 500, 1695, 1215), QStringLiteral("Label1(14)"));
        connect(entries, &QComboBox::currentIndexChanged, this, [this] { rows->showEntry(); });
        // Index 0 is already current after the filling, and setting it again would emit no signal.
        // Going through -1 makes the second call a real change, so that showEntry runs for entry
        // 0.
        entries->setCurrentIndex(-1);
        entries->setCurrentIndex(0);
    }

    // Reads a new table and shows the same entry again, as an editor that
    // shows its first entry before and after its table was read.
    void reload(const std::vector<std::array<int, 3>>& records)
    {
        // The table keeps the size it got in the constructor, so pass no more records here than
        // the editor was opened with.
        for (int r = 0; r < int(records.size()); ++r)
            for (int f = 0; f < 3; ++f)
                m_table.set(f, r, records[size_t(r)][size_t(f)]);
        // The index does not change here, so no signal would come from the entry list and the call
        // is made directly.
        rows->showEntry();
    }

    // Runs as a callback of CodeRows and uses flags and list, so both must be set before a row is
    // refreshed. Row 2 falls through.
    void UpdateInfo(int row)
    {
        if (row == 0)
            BackBits(rows->reading(0), *flags);
        else if (row == 1)
            list->follow(rows->reading(1));
    }

    QComboBox* entries;
    CodeRows* rows;
    FlagRow* flags;
    ListRow* list;
    QPushButton* copy;

private:
    ValueTable m_table;
};

class CodeRowsTest : public test::EditorFixture {
protected:
    // A second call replaces the editor of the first, so pointers to its widgets must not be kept.
    // A failed assertion leaves this helper only, and the test body goes on.
    void open(std::vector<std::array<int, 3>> records)
    {
        small = std::make_unique<SmallEditor>(std::move(records));
        ASSERT_TRUE(test::ShowActive(small.get()));
    }
    QWidget* editor() const override { return small.get(); }

    // Types into a row's box and leaves it by clicking into another box.
    void typeAndLeave(int row, const QString& text)
    {
        typeInto(row, text);
        // The click must land in a different box, or the focus would not move: row 2 goes to row
        // 1, the others to row 2.
        leaveByClick(row == 2 ? 1 : 2);
    }
    QString text(int row) const { return box(row)->text(); }

    std::unique_ptr<SmallEditor> small;
};

}  // namespace

TEST(HexReading, PassesOverBlanksAndStopsAtTheFirstOtherCharacter)
{
    // Four digits are read as a signed 16-bit number, so 8000 is -32768 while 7FFF stays 32767. A
    // minus sign counts as an other character and ends the reading at 0.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"1G", 1},  {"ff", 255},     {"G1", 0},     {"", 0},   {"8000", -32768}, {"FFFF", -1},   {"1 2", 0x12},
        {" F", 15}, {"7FFF", 32767}, {"00ff", 255}, {"  ", 0}, {"-1", 0},        {"1FF", 0x1FF}, {"a b", 0xAB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexReading(QString::fromLatin1(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(CodeRowTexts, LoadedAndAddressTexts)
{
    EXPECT_EQ(LoadedText(255), "00FF");
    EXPECT_EQ(LoadedText(0), "0000");
    EXPECT_EQ(LoadedText(0x1A6), "01A6");
    EXPECT_EQ(LoadedText(65535), "FFFF");
    // The write kind gives the first digit, 3 or 8, and the address fills the other seven: 0x610B8
    // becomes 00610B8.
    EXPECT_EQ(AddressText(kByteWrite, 0x610B8), "300610B8");
    EXPECT_EQ(AddressText(kWordWrite, 0x610B9), "800610B9");
}

TEST_F(CodeRowsTest, ShowingAnEntryWritesLabelsLoadedTextsAndBlack)
{
    open({{0x81, 5, 0xFF}, {0, 0, 0x12}});
    EXPECT_EQ(label(0)->text(), "30061000");
    EXPECT_EQ(label(2)->text(), "30061002");
    EXPECT_EQ(text(0), "0081");
    EXPECT_EQ(text(1), "0005");
    EXPECT_EQ(text(2), "00FF");
    // 0x81 is 1000 0001 in binary, so boxes 7 and 0 are ticked and box 1 is clear.
    EXPECT_TRUE(small->flags->box(7)->isChecked());
    EXPECT_TRUE(small->flags->box(0)->isChecked());
    EXPECT_FALSE(small->flags->box(1)->isChecked());
    EXPECT_EQ(small->list->list()->currentIndex(), 5);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(isBlack(row)) << row;
    EXPECT_TRUE(test::KeepsAtMostFour(small->rows->box(0)));
}

TEST_F(CodeRowsTest, TextsThatAreNotTheLoadedTextStayChangedAsTyped)
{
    open({{0xFF, 5, 0xFF}});
    // Lower case and a shorter text of the same value are changed rows.
    typeAndLeave(2, QStringLiteral("00ff"));
    // The colour depends on the text and not on the number: 00ff and 00FF both read 255, yet the
    // row is red.
    EXPECT_TRUE(isRed(2));
    // The flag row already shows FF: nothing moves, the text stays.
    typeAndLeave(0, QStringLiteral("FF"));
    EXPECT_EQ(text(0), "FF");
    EXPECT_TRUE(isRed(0));
    // The list already shows 5: the text stays.
    typeAndLeave(1, QStringLiteral("5"));
    EXPECT_EQ(text(1), "5");
    EXPECT_TRUE(isRed(1));
    small->rows->copyToClipboard();
    // The lines follow the row order, although row 2 was typed first. Each is label, blank and
    // text as typed, ended by CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), "30061000 FF\r\n30061001 5\r\n30061002 00ff\r\n");
}

TEST_F(CodeRowsTest, FlagRowTakesTheLeadingBinaryDigitsOfWideValues)
{
    // With four binary digits for each hex digit, 1FF is 0001 1111 1111, and its first eight
    // digits give 0x1F. Two hex digits fill the byte exactly, so 12 stays 0x12.
    const struct {
        const char* typed;
        const char* result;
        int byte;
    } cases[] = {
        {"1FF", "001F", 0x1F}, {"FFFF", "00FF", 0xFF}, {"8000", "0080", 0x80},
        {"12", "0012", 0x12},  {"100", "0010", 0x10},  {"zz", "0000", 0x00},
    };
    for (const auto& c : cases) {
        // Each result differs from the loaded 01, so at least one box moves and the text is
        // rewritten. From a loaded 00, zz would move nothing and stay as typed.
        open({{0x01, 0, 0}});
        typeAndLeave(0, QString::fromLatin1(c.typed));
        EXPECT_EQ(text(0), QString::fromLatin1(c.result)) << c.typed;
        EXPECT_EQ(small->flags->byte(), c.byte) << c.typed;
        EXPECT_TRUE(isRed(0)) << c.typed;
    }
}

TEST_F(CodeRowsTest, AValueThatMovesEveryBoxWritesTheValueBoxOnceWithTheWholeByte)
{
    open({{0x00, 0, 0}});
    // FF ticks all eight boxes and 0 then clears all eight, so both directions are covered.
    for (const char* typed : {"FF", "0"}) {
        typeInto(0, QString::fromLatin1(typed));
        // The spy starts after the typing, so it counts only what leaving the box writes. A write
        // per moved box would show up as eight signals with half-built bytes.
        QSignalSpy written(box(0), &QLineEdit::textChanged);
        leaveByClick(2);
        ASSERT_EQ(written.count(), 1) << typed;
        EXPECT_EQ(written.front().front().toString(), text(0)) << typed;
    }
    EXPECT_EQ(text(0), "0000");
    EXPECT_TRUE(isBlack(0));
}

TEST_F(CodeRowsTest, TickingABoxAndClearingItAgainTurnsTheRowBlack)
{
    open({{0x00, 0, 0}});
    small->flags->box(7)->click();
    EXPECT_EQ(text(0), "0080");
    EXPECT_TRUE(isRed(0));
    small->flags->box(7)->click();
    EXPECT_EQ(text(0), "0000");
    // Black means equal to the loaded text, whatever happened in between.
    EXPECT_TRUE(isBlack(0));
}

TEST_F(CodeRowsTest, ListRowFollowsItsValueAndKeepsWhatItCannotShow)
{
    open({{0, 3, 0}});
    typeAndLeave(1, QStringLiteral("a"));
    EXPECT_EQ(small->list->list()->currentIndex(), 10);
    EXPECT_EQ(text(1), "000A");

    // Past the list's end: no item, and the typed text is kept.
    typeAndLeave(1, QStringLiteral("0100"));
    EXPECT_EQ(small->list->list()->currentIndex(), -1);
    EXPECT_EQ(text(1), "0100");
    EXPECT_TRUE(isRed(1));

    // FFFF (-1) selects no item through the handler, which writes FFFF.
    small->list->list()->setCurrentIndex(4);
    typeAndLeave(1, QStringLiteral("ffff"));
    EXPECT_EQ(small->list->list()->currentIndex(), -1);
    EXPECT_EQ(text(1), "FFFF");

    // Choosing an item writes its position.
    small->list->list()->setCurrentIndex(3);
    EXPECT_EQ(text(1), "0003");
    EXPECT_TRUE(isBlack(1));
}

TEST_F(CodeRowsTest, EmptiedBoxIsCopiedAsTheLabelAndOneBlank)
{
    open({{0, 0, 0x20}});
    typeAndLeave(2, QString());
    // Row 2 has no companion that could write a value back, so the box stays empty instead of
    // turning into 0000.
    EXPECT_EQ(text(2), "");
    EXPECT_TRUE(isRed(2));
    small->rows->copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "30061002 \r\n");
}

TEST_F(CodeRowsTest, CopyingWithNoChangeLeavesAnEmptyClipboard)
{
    open({{1, 2, 3}});
    // The earlier text makes the check meaningful: it shows that the copy replaces the clipboard
    // even when there is nothing to list.
    QApplication::clipboard()->setText(QStringLiteral("earlier"));
    small->copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

TEST_F(CodeRowsTest, ShowingAnotherEntryTurnsEveryRowBlack)
{
    open({{1, 2, 3}, {0x10, 4, 5}});
    typeInto(2, QStringLiteral("0005"));  // the next entry's loaded value
    // Entry 0 loaded 0003 here, so 0005 is a change now and becomes the loaded text only after the
    // switch to entry 1.
    EXPECT_TRUE(isRed(2));
    typeAndLeave(0, QStringLiteral("7"));
    small->entries->setCurrentIndex(1);
    EXPECT_EQ(label(0)->text(), "30061003");
    EXPECT_EQ(text(0), "0010");
    EXPECT_EQ(text(2), "0005");
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(isBlack(row)) << row;
}

TEST_F(CodeRowsTest, ShowingTheSameEntryAgainComparesWithTheTableAsItIsNow)
{
    open({{0, 0, 0}});
    small->reload({{0x11, 2, 0x33}});
    EXPECT_EQ(text(0), "0011");
    EXPECT_EQ(text(2), "0033");
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(isBlack(row)) << row;
    // 0000 was the loaded text before the reload. It is red now because the comparison uses 0033.
    typeAndLeave(2, QStringLiteral("0000"));
    EXPECT_TRUE(isRed(2));
    small->rows->copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "30061002 0000\r\n");
}

TEST_F(CodeRowsTest, OnlyLeavingTheBoxWithinTheWindowRefreshesIt)
{
    open({{0x00, 0, 0}});
    typeInto(0, QStringLiteral("1FF"));
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        // The event is sent straight to the box, so the test picks the reason and the real focus
        // stays where it is.
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(small->rows->box(0), &out);
        EXPECT_EQ(text(0), "1FF") << reason;
    }
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(small->rows->box(0), &tab);
    EXPECT_EQ(text(0), "001F");
}

TEST_F(CodeRowsTest, PressingCopyWhileInABoxRefreshesTheRowFirst)
{
    open({{0x00, 0, 0}});
    typeInto(0, QStringLiteral("1FF"));
    EXPECT_EQ(text(0), "1FF");
    // Mouse events are needed here: click() would run the button's handler without any press that
    // could take the focus from the box.
    QTest::mouseClick(small->copy, Qt::LeftButton);
    EXPECT_EQ(text(0), "001F");
    EXPECT_EQ(QApplication::clipboard()->text(), "30061000 001F\r\n");
}

TEST_F(CodeRowsTest, HighBitFlagRowIsDisabledAndWritesNothing)
{
    open({{0, 0, 0}});
    FlagRow high(small.get(), "cbHigh", kFlagBoxes, 2000, 255, true);
    EXPECT_FALSE(high.box(0)->isEnabled());
    // Disabling stops the user, not the program: the boxes still take the value, cut to 0x1F as in
    // an enabled row.
    BackBits(0x1FF, high);
    EXPECT_EQ(high.byte(), 0x1F);
    EXPECT_EQ(text(0), "0000");
    // The byte reaches a value box only through this explicit call, which writes it with four
    // digits.
    Bits(high, small->rows->box(2));
    EXPECT_EQ(text(2), "001F");
    EXPECT_EQ(high.box(0)->objectName(), "cbHigh(0)");
}
