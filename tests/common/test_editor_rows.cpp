// Editors built from a row table: what the builder makes of a design, how a
// list that cannot show a reading behaves, and the shared list models.
#include "editor_rows.h"
#include "fixtures.h"
#include "list_model.h"
#include "ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace olv;

namespace {

const QStringList& Items()
{
    static const QStringList items = [] {
        QStringList l;
        for (int i = 0; i < 16; ++i)
            l << QStringLiteral("%1 item").arg(i, 2, 16, QLatin1Char('0'));
        return l;
    }();
    return items;
}

const FlagRow::Design kTwoLines{2,
                                "cbTwoLines",
                                {{"b0", nullptr, 3840, 600},
                                 {"b1", nullptr, 4440, 600},
                                 {"b2", nullptr, 5040, 600},
                                 {"b3", nullptr, 5640, 600},
                                 {"b4", "Bit 4", 3840, 600, 240},
                                 {"b5", "Bit 5", 4440, 600, 240},
                                 {"b6", "Bit 6", 5040, 600, 240},
                                 {"b7", "Bit 7", 5640, 600, 240}}};

// Four rows over the weapon table: a list whose -1 shows no item through
// its handler, a list that shows only 0 to 7, a flag row on two lines and a
// display-only list in a second column.
const EditorDesign& Design()
{
    static const EditorDesign design = [] {
        EditorDesign d{.region = regions::Weapons, .columns = {{2040, 3120}, {6720, 7800}}};
        d.rows.push_back({600, 0, {{"lblRow", 0}, "Row zero"}, ListDesign{{"cboPlain"}, 3840, 2000, 315, &Items()}});
        d.rows.push_back({960, 0, {}, ListDesign{{"cboLow"}, 3840, 2000, 315, &Items(), "Low items only", [](int v) {
                                                     return v >= 0 && v < 8 ? v : -1;
                                                 }}});
        d.rows.push_back({1320, 0, {}, kTwoLines});
        ListDesign shown{{"cboShown", 1}, 8520, 2000, 315, &Items()};
        shown.writes = false;
        d.rows.push_back({600, 1, {{"lblWide"}, "Wrapped caption over two lines", 4800, 900, 600, 1800, true}, shown});
        return d;
    }();
    return design;
}

class Window : public QWidget {
public:
    explicit Window(const ValueTable& table) : m_values(table)
    {
        resize(900, 300);
        entries = AddList(this, QStringLiteral("cboEntries"), TwipRect(120, 120, 2000, 315));
        rows = new EditorRows(this, Design(), entries, &m_values);
        connect(entries, &QComboBox::currentIndexChanged, rows, &EditorRows::showEntry);
        QStringList names;
        for (int e = 0; e < 4; ++e)
            names << QStringLiteral("entry %1").arg(e);
        FillList(entries, names);
        rows->fillLists();
        entries->setCurrentIndex(0);
    }
    QComboBox* entries;
    EditorRows* rows;

private:
    ValueTable m_values;
};

ValueTable Table(std::initializer_list<std::array<int, 4>> records)
{
    ValueTable t(8, 4);
    int r = 0;
    for (const auto& rec : records) {
        for (int f = 0; f < 4; ++f)
            t.set(f, r, rec[size_t(f)]);
        ++r;
    }
    return t;
}

class EditorRowsTest : public ::testing::Test {
protected:
    void open(const ValueTable& table)
    {
        window = std::make_unique<Window>(table);
        ASSERT_TRUE(test::ShowActive(window.get()));
    }
    QLineEdit* box(int row) const { return window->rows->rows().box(row); }
    QComboBox* list(int row) const { return window->rows->list(row)->list(); }
    FlagRow* flags(int row) const { return window->rows->flags(row); }
    bool red(int row) const
    {
        return window->rows->rows().label(row)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }
    void typeAndLeave(int row, const QString& text)
    {
        box(row)->setFocus(Qt::MouseFocusReason);
        box(row)->selectAll();
        QTest::keyClicks(box(row), text);
        QTest::keyClick(box(row), Qt::Key_Tab);
    }
    std::unique_ptr<Window> window;
};

TEST_F(EditorRowsTest, BuildsEveryRowFromItsDesignInRowOrder)
{
    open(Table({{1, 2, 3, 4}}));
    const CodeRows& rows = window->rows->rows();
    ASSERT_EQ(rows.count(), 4);
    // Row k shows byte k of the weapon record; the second column is row 3.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(rows.label(row)->objectName(), ArrayName("lblCodePrefix", row));
        EXPECT_EQ(rows.box(row)->objectName(), ArrayName("tbValue", row));
        EXPECT_EQ(rows.label(row)->text(), AddressText(CodeType::Byte, 0x63AB8 + uint32_t(row)));
    }
    EXPECT_EQ(rows.box(3)->geometry().topLeft(), TwipRect(7800, 600, 0, 0).topLeft());
    EXPECT_EQ(window->findChild<QLabel*>("lblRow(0)")->text(), "Row zero");
    auto* wide = window->findChild<QLabel*>("lblWide");
    ASSERT_NE(wide, nullptr);
    EXPECT_TRUE(wide->wordWrap());
    EXPECT_EQ(wide->geometry(), TwipRect(4800, 1800, 900, 600));
    EXPECT_EQ(list(1)->toolTip(), "Low items only");
    EXPECT_EQ(list(3)->objectName(), "cboShown(1)");

    // The tab order runs row by row: box, then its companion.
    const auto nextTab = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTab(rows.box(0)), list(0));
    EXPECT_EQ(nextTab(list(0)), rows.box(1));
    EXPECT_EQ(nextTab(list(1)), rows.box(2));
    EXPECT_EQ(nextTab(rows.box(2)), flags(2)->box(0));

    // A flag row on two lines; boxes without a tool tip have none.
    FlagRow* row2 = flags(2);
    EXPECT_EQ(row2->box(4)->y(), row2->box(0)->y() + Twips(240));
    EXPECT_EQ(row2->box(0)->x(), row2->box(4)->x());
    EXPECT_TRUE(row2->box(0)->toolTip().isEmpty());
    EXPECT_EQ(row2->box(7)->toolTip(), "Bit 7");
}

TEST_F(EditorRowsTest, ReadingsAListCannotShowLeaveItWithoutItemAndTheBoxAsTyped)
{
    // Entry 0 shows item 5 in both lists; entry 1 holds values neither list
    // can show (a loaded 9 beside the list of 0 to 7).
    open(Table({{5, 5, 0, 2}, {0x20, 9, 0, 3}}));
    EXPECT_EQ(list(0)->currentIndex(), 5);
    EXPECT_EQ(list(1)->currentIndex(), 5);

    window->entries->setCurrentIndex(1);
    EXPECT_EQ(list(0)->currentIndex(), -1);
    EXPECT_EQ(list(1)->currentIndex(), -1) << "no stale item of the entry shown before";
    EXPECT_EQ(box(0)->text(), "0020");
    EXPECT_EQ(box(1)->text(), "0009");
    EXPECT_FALSE(red(0));
    EXPECT_FALSE(red(1));

    // Typed: -1 (FFFF) is no item through the handler in one list, a
    // reading that shows nothing in the other.
    typeAndLeave(0, QStringLiteral("5"));
    EXPECT_EQ(box(0)->text(), "0005");
    typeAndLeave(0, QStringLiteral("ffff"));
    EXPECT_EQ(list(0)->currentIndex(), -1);
    EXPECT_EQ(box(0)->text(), "FFFF");
    typeAndLeave(1, QStringLiteral("4"));
    EXPECT_EQ(list(1)->currentIndex(), 4);
    EXPECT_EQ(box(1)->text(), "0004");
    typeAndLeave(1, QStringLiteral("ffff"));
    EXPECT_EQ(list(1)->currentIndex(), -1);
    EXPECT_EQ(box(1)->text(), "ffff");
    EXPECT_TRUE(red(1));
}

TEST_F(EditorRowsTest, AListLosingItsItemByItselfWritesNothing)
{
    open(Table({{3, 3, 0, 0}}));
    // Qt empties the selection itself when an index out of range is set.
    list(0)->setCurrentIndex(99);
    EXPECT_EQ(list(0)->currentIndex(), -1);
    EXPECT_EQ(box(0)->text(), "0003");
    EXPECT_FALSE(red(0));
}

TEST_F(EditorRowsTest, ADisplayOnlyListFollowsButWritesNothing)
{
    open(Table({{0, 0, 0, 6}, {0, 0, 0, 7}}));
    EXPECT_EQ(list(3)->currentIndex(), 6);
    list(3)->setCurrentIndex(2);
    EXPECT_EQ(box(3)->text(), "0006");
    EXPECT_FALSE(red(3));
    window->entries->setCurrentIndex(1);
    EXPECT_EQ(list(3)->currentIndex(), 7);
}

TEST_F(EditorRowsTest, ListsShareOneModelAndFillingChoosesNothing)
{
    open(Table({{1, 2, 0, 3}}));
    EXPECT_EQ(list(0)->model(), list(1)->model());
    EXPECT_EQ(list(0)->model(), SharedListModel(Items()));
    EXPECT_EQ(list(0)->count(), 16);
    EXPECT_EQ(list(0)->itemText(15), "0f item");

    // Filling again selects nothing and runs no handler: the box keeps its text.
    box(0)->setText(QStringLiteral("ab"));
    window->rows->fillList(0);
    EXPECT_EQ(list(0)->currentIndex(), -1);
    EXPECT_EQ(box(0)->text(), "ab");

    // Each list keeps its own selection over the shared model.
    list(0)->setCurrentIndex(9);
    EXPECT_EQ(list(1)->currentIndex(), 2);
}

}  // namespace
