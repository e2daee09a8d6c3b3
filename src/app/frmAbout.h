// The About box: the program's title, version and a few words, and a button
// that starts the system's information program. A window of its own, not a
// child of the main window, so that disabling the main window while the box
// is open leaves the text converter usable.
#pragma once

#include "sysinfo.h"

#include <QDialog>
#include <QPointer>
#include <memory>

namespace olv {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is enabled again whenever the box closes; the box stays in
    // front of it. Without `registry` the box reads the system's registry (an
    // empty one where the system has none).
    explicit frmAbout(QWidget* mainWindow = nullptr, std::unique_ptr<sysinfo::Registry> registry = nullptr);

    // Finds and starts the system information program, or says it cannot.
    void StartSysInfo();

    void done(int result) override;

private:
    void Load();
    void Unload();

    QPointer<QWidget> m_main;
    std::unique_ptr<sysinfo::Registry> m_registry;
};

}  // namespace olv
