// The names with which the equipment editors name items, weapons and
// equipment types, as fixed data. Position in each list = the number the
// text names.
#pragma once

#include <QStringList>

namespace olv {

// Item ids 00 to FF (256 texts), bare names without the id: the item
// editor's entry list.
const QStringList& ItemList();
// Item ids 00 to 7F (128 texts): the first 128 texts of the item list, the
// weapon editor's entry list.
const QStringList& WeaponList();
// Equipment types 00 to 22 (35 texts), each "TT = name": the type of item
// record byte +05.
const QStringList& EquipmentTypeList();

}  // namespace olv
