// The ability names with which the editors' lists name abilities by id, as
// fixed data. Every text begins with the id as three upper-case hex digits.
#pragma once

#include <QStringList>

namespace olv {

// Ids 000 to 1FD, position = id (510 items): the command editors' slots.
const QStringList& AbilityNameList();
// Ids 000 to 16E, position = id (367 items): the ability detail editor.
const QStringList& AbilityDetailList();
// Ids 001 to 1FF, position = id - 1 (511 items): the ability common editor.
const QStringList& AbilityCommonList();
// Id 000 and ids 1A6 to 1FD, position 0 = 0, position n = 1A5 + n (89
// items): the job editor's innate abilities.
const QStringList& InnateAbilityList();

// Position <-> id of the ability common list: position = id - 1. Both give
// -1 where the list has no item: a position outside 0 to 510, an id
// outside 001 to 1FF.
int AbilityCommonId(int position);
int AbilityCommonPosition(int id);

// Position <-> id of the innate ability list: position 0 stands for 0,
// position n (1 to 88) for id 1A5 + n. Both give -1 where the list has no
// item: a position outside 0 to 88, an id other than 0 and 1A6 to 1FD.
int InnateAbilityId(int position);
int InnateAbilityPosition(int id);

}  // namespace olv
