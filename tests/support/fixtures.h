// Helpers for the tests: a working directory with a memory image written by
// the test, and capture of message boxes and beeps.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <initializer_list>
#include <utility>

class QWidget;

class QLineEdit;

namespace olv::test {

// The colours of an address label: red while its row is changed.
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

// Runs a test inside a fresh temporary working directory; the old working
// directory comes back when the object goes.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A memory image of `size` bytes (zeros) with chosen bytes set.
class MemoryImage {
public:
    explicit MemoryImage(uint32_t size = 0x65CB9) : m_bytes(qsizetype(size), '\0') {}
    explicit MemoryImage(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    MemoryImage& set(uint32_t address, uint8_t value);
    MemoryImage& set(uint32_t address, std::initializer_list<uint8_t> values);
    uint8_t at(uint32_t address) const { return uint8_t(m_bytes.at(qsizetype(address))); }
    const QByteArray& bytes() const { return m_bytes; }
    QByteArray& bytes() { return m_bytes; }
    // Writes the image as FFTMEM.BIN into `dir` (the working directory by default).
    void write(const QString& dir = QStringLiteral(".")) const;

private:
    QByteArray m_bytes;
};

// Collects message boxes and beeps instead of showing or sounding them.
class UiCapture {
public:
    UiCapture();
    ~UiCapture();
    QStringList messages;  // texts of the message boxes, in order
    QStringList captions;
    int beeps = 0;
};

// Shows `w` and waits until it is the active window.
// Whether `box` keeps four characters at the most of what is put into it:
// its validator leaves the first four of five typed at its end, and nothing
// shorter cuts them first.
bool KeepsAtMostFour(const QLineEdit* box);

bool ShowActive(QWidget* w);

}  // namespace olv::test
