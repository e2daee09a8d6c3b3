// The editors under benchmark. An editor joins with one entry here.
#include "bench.h"
#include "frmAbil.h"
#include "frmAbil2.h"
#include "frmCommand.h"
#include "frmEquip1.h"
#include "frmEquip2.h"
#include "frmJobs.h"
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

        // No refresh on leaving a box and a type list that writes nothing:
        // neither equipment editor has a flag cascade or a list choice.
        BenchEditor equip1{"frmEquip1", "mnuEquip", [] { return new frmEquip1; }};
        equip1.entryList = "cboEquip";
        BenchEditor equip2{"frmEquip2", "mnuEquip2", [] { return new frmEquip2; }};
        equip2.entryList = "cboEquip";
        BenchEditor jobs{"frmJobs", "mnuJobs", [] { return new frmJobs; }};
        jobs.entryList = "cbJobs";
        jobs.flagBox = "tbJobByte(22)";
        jobs.flagRow = "cbPermStat1";
        jobs.list = "cboAbility(0)";
        jobs.listBox = "tbJobByte(1)";
        jobs.reportButton = "Command1";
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
        return std::vector<BenchEditor>{abil, abil2, jobs, command, monster, equip1, equip2};
    }();
    return editors;
}

}  // namespace olv::bench
