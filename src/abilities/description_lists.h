// The ability detail editor's three description lists: 256 texts each,
// position = byte value.
#pragma once

#include <QString>
#include <QStringList>

namespace olv {

// "Affects one unit" for 0, "Effect 5 (Holy Explosion)" for 5, "Effect 8
// (Earth Slash)" for 8, otherwise "Effect " and the decimal id + 1.
QString EffectAreaText(int id);
// A formula's or an add-status' description; an id without one of its own
// reads "???? [" + the id in upper-case hex without leading zeros + "]".
QString FormulaText(int id);
QString StatusText(int id);

const QStringList& EffectAreaList();
const QStringList& FormulaList();
const QStringList& StatusList();

}  // namespace olv
