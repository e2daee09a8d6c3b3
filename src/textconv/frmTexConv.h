// The text converter: a small window of its own (not a child of the main
// window) with two boxes that follow each other as the user types: text in
// letters above, the game's character codes below.
#pragma once

#include <QWidget>

class QLineEdit;

namespace olv {

class frmTexConv : public QWidget {
    Q_OBJECT
public:
    explicit frmTexConv(QWidget* parent = nullptr);

    QLineEdit* englishBox() const { return m_english; }
    QLineEdit* codesBox() const { return m_codes; }

private:
    void Load();
    // Change handlers. Each rewrites the other box only when that box's text
    // really changes, which runs the other handler at once, nested; the
    // exchange settles after at most two passes each way.
    void tbEnglish_Change();
    void tbCodes_Change();

    QLineEdit* m_english;
    QLineEdit* m_codes;
};

}  // namespace olv
