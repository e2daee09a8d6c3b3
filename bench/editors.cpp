// The editors under benchmark. An editor joins with one entry here.
#include "bench.h"
#include "frmAbil.h"
#include "frmAbil2.h"
#include "frmCommand.h"
#include "frmMonsterCMD.h"

namespace olv::bench {

const std::vector<BenchEditor>& Editors()
{
    static const std::vector<BenchEditor> editors = [] {
        BenchEditor abil{"frmAbil", "mnuAbil", [] { return new frmAbil; }};
        abil.flagBox = "tbValue(3)";
        abil.flagRow = "cbByte4Flags";
        abil.list = "cboEffect";
        abil.listBox = "tbValue(1)";
        abil.reportButton = "Command1";
        abil.startEditor = true;

        BenchEditor abil2{"frmAbil2", "mnuAbil2", [] { return new frmAbil2; }};
        abil2.flagBox = "tbValue(3)";
        abil2.flagRow = "cbByte4Flags";
        // A slot choice that crosses 0FF, so that every choice moves the
        // slot's high-bit box and rebuilds the high-bit row.
        BenchEditor command{"frmCommand", "mnuCmds", [] { return new frmCommand; }};
        command.entryList = "cbJobCmd";
        command.list = "cboAbility(3)";
        command.listBox = "tbJobByte(3)";
        command.listFrom = 0x05;
        command.listTo = 0x1A5;

        BenchEditor monster{"frmMonsterCMD", "cmdMonster", [] { return new frmMonsterCMD; }};
        monster.entryList = "cbJobCmd";
        monster.list = "cboAbility(4)";
        monster.listBox = "tbJobByte(4)";
        monster.listFrom = 0x05;
        monster.listTo = 0x1A5;
        return std::vector<BenchEditor>{abil, abil2, command, monster};
    }();
    return editors;
}

}  // namespace olv::bench
