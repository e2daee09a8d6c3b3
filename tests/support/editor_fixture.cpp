#include "editor_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QColor& colour, std::ostream* os)
{
    if (colour == olv::test::kRed)
        *os << "red";
    else if (colour == olv::test::kBlack)
        *os << "black";
    else
        *os << colour.name().toStdString();
}
QT_END_NAMESPACE

namespace olv::test {

namespace {

QString Element(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

}  // namespace

QLineEdit* EditorFixture::box(int row) const
{
    return find<QLineEdit>(Element(boxName, row));
}

QLabel* EditorFixture::label(int row) const
{
    return find<QLabel>(Element(labelName, row));
}

QComboBox* EditorFixture::entries() const
{
    return find<QComboBox>(entryListName);
}

QComboBox* EditorFixture::list(const QString& name) const
{
    return find<QComboBox>(name);
}

QCheckBox* EditorFixture::flag(const QString& name, int k) const
{
    return find<QCheckBox>(Element(name, k));
}

QPushButton* EditorFixture::button(const QString& name) const
{
    return find<QPushButton>(name);
}

QColor EditorFixture::colour(int row) const
{
    return label(row)->palette().color(QPalette::WindowText);
}

int EditorFixture::flagByte(const QString& name) const
{
    int byte = 0;
    for (int k = 0; k < 8; ++k)
        if (flag(name, k)->isChecked())
            byte |= 1 << k;
    return byte;
}

std::vector<QString> EditorFixture::texts(int count) const
{
    std::vector<QString> t;
    for (int row = 0; row < count; ++row)
        t.push_back(box(row)->text());
    return t;
}

void EditorFixture::typeInto(int row, const QString& text)
{
    QLineEdit* b = box(row);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(b->hasFocus()) << row;
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClick(b, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, text);
    ASSERT_EQ(b->text(), text) << row;
}

void EditorFixture::leaveByTab()
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), focused);
}

void EditorFixture::leaveByClick(int row)
{
    QLineEdit* other = box(row);
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_TRUE(other->hasFocus()) << row;
}

void EditorFixture::click(QCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void EditorFixture::press(const QString& buttonName)
{
    QPushButton* b = button(buttonName);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

void EditorFixture::choose(QComboBox* list, int position)
{
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(list->hasFocus()) << list->objectName().toStdString();
    if (position == 0) {
        QTest::keyClick(list, Qt::Key_Home);
    } else if (position == list->count() - 1) {
        QTest::keyClick(list, Qt::Key_End);
    } else {
        // What a click on an item of the open list does. (The list is not
        // opened: offscreen, the closing pop-up does not give the activation
        // back to the window.)
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    ASSERT_EQ(list->currentIndex(), position) << list->objectName().toStdString();
}

QString EditorFixture::clipboardText()
{
    return QApplication::clipboard()->text();
}

void EditorFixture::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

}  // namespace olv::test
