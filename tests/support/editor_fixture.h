// The fixture of every editor window test: a fresh working directory, the
// controls found by object name, and the user's hands: typing into a value
// box, leaving it by Tab or by a click, ticking check boxes, choosing in
// lists, pressing buttons; and what the user sees: texts, label colours, the
// clipboard.
#pragma once

#include "editor_profile.h"
#include "fixtures.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Readable texts and colours in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QColor& colour, std::ostream* os);
QT_END_NAMESPACE

namespace olv::test {

// Typing into a row of entry `entry` and leaving it by Tab: the box's text
// afterwards and what stands beside it then (see EditorFixture::companion).
struct TypingCase {
    const char* name;
    int entry;
    int row;
    const char* typed;
    const char* text;
    const char* companion;
};
void PrintTo(const TypingCase& c, std::ostream* os);

class EditorFixture : public ::testing::Test {
protected:
    // The editor window under test (owned by the derived fixture).
    virtual QWidget* editor() const = 0;

    // Takes the object names of the rows and the entry list, and the lists
    // and flag rows beside the rows, from an editor's profile.
    void describe(const EditorProfile& profile);

    // The control named `name`; a test fails when there is none.
    template <class T>
    T* find(const QString& name) const
    {
        T* control = editor()->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* box(int row) const;
    QLabel* label(int row) const;
    QComboBox* entries() const;
    QComboBox* list(const QString& name) const;
    QCheckBox* flag(const QString& name, int k) const;
    QPushButton* button(const QString& name) const;

    // The text colour of a row's address label.
    QColor colour(int row) const;
    bool isRed(int row) const { return colour(row) == kRed; }
    bool isBlack(int row) const { return colour(row) == kBlack; }
    // The byte that flag row `name` shows: 2^k for each ticked box k.
    int flagByte(const QString& name) const;
    // Every value box's text, in row order (rows 0 .. count - 1).
    std::vector<QString> texts(int count) const;
    // What stands beside a row's value box, as one text: "item N" for a list
    // (N its position, -1 for none), "flags XX" for a flag row (the byte it
    // shows), else empty; an editor with help captions adds its own.
    virtual QString companion(int row) const;
    // companion() of rows 0 .. count - 1.
    std::vector<QString> companions(int count) const;

    // After choosing entry `entry`, the address label of `row` reads `label`.
    struct AddressCase {
        int entry;
        int row;
        const char* label;
    };
    void expectAddressLabels(std::initializer_list<AddressCase> cases);

    // Every named control stands at its design place (twips).
    struct Place {
        const char* name;
        QRect twips;
    };
    void expectPlaces(std::initializer_list<Place> places) const;
    // Every named control shows its text in the font family at the size.
    void expectFont(std::initializer_list<const char*> names, const char* family, double points) const;

    // Clicks into the row's value box and replaces its text by typing (at
    // most four characters: the test fails when the box does not hold them).
    void typeInto(int row, const QString& text);
    // Leaves the focused control with Tab.
    void leaveByTab();
    // Leaves the focused control by clicking into the value box of `row`.
    void leaveByClick(int row);
    void typeAndLeave(int row, const QString& text)
    {
        typeInto(row, text);
        leaveByTab();
    }
    // Ticks or clears a check box with the mouse, on its indicator.
    void click(QCheckBox* box);
    void clickFlag(const QString& name, int k) { click(flag(name, k)); }
    void press(const QString& buttonName);
    // Chooses `position` in a list as a user does: the list takes the focus,
    // as by a click, then the first or last item by Home or End, any other
    // as a click on it in the open list.
    void choose(QComboBox* list, int position);
    void chooseEntry(int position) { choose(entries(), position); }
    // Shows an entry as a program does: the entry list's position set.
    void showEntry(int position);
    // Chooses in a list with the keyboard: the list takes the focus by Tab,
    // then `steps` items down (up when negative).
    void chooseByKeys(QComboBox* list, int steps);
    // Presses the copy button over the clipboard text "earlier" and returns
    // what the clipboard holds then.
    QString copied(const QString& copyButton = QStringLiteral("cbCopy"));

    // Types a case's text into its row (on its entry, chosen in the entry
    // list when that is not the one shown) and leaves the box by Tab; then the box holds the case's
    // text, its companion is the case's, its row is red (every case ends on
    // a text other than the loaded one) and every other row black with its
    // companion as before. `rows`: the editor's row count.
    void expectTyping(const TypingCase& c, int rows);

    // A report button's refusal: while a directory stands where the report
    // `name` goes, pressing `button` shows one message "<name> could not be
    // written: " with the system's reason, and leaves the directory, empty,
    // and no file beside FFTMEM.BIN; once the directory is gone, the same
    // window writes the report and says "<name> written". `messages`: the
    // captured message texts (UiCapture::messages).
    void expectReportRefusedByDirectory(const QString& name, const QString& button, const QStringList& messages);
    // The bytes of a file in the working directory; the test fails when it
    // cannot be read.
    static QByteArray fileBytes(const QString& name);

    static QString clipboardText();
    static void setClipboardText(const QString& text);

    // Object names of the rows and of the entry list.
    QString boxName = QStringLiteral("tbValue");
    QString labelName = QStringLiteral("lblCodePrefix");
    QString entryListName = QStringLiteral("cboAbility");
    // The lists and flag rows beside the rows (companion()).
    std::vector<ListProfile> rowLists;
    std::vector<FlagProfile> rowFlags;

    WorkDir dir;
};

}  // namespace olv::test
