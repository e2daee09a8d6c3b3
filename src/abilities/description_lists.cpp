/*
 * Turns ids into descriptive texts, one at a time or as full lists in which an item's position is
 * its id. Formula and status texts come from fixed arrays through one shared lookup that falls
 * back to a numbered placeholder, while effect area texts are computed by a switch. Each list is
 * made by running the matching text function over every byte value, so a list item and a direct
 * call for the same id agree. The lists are built on first use and then kept for the life of the
 * program.
 */
#include "description_lists.h"

#include "conversions.h"

#include <iterator>

namespace olv {

namespace {

// Covers 00 to FF, so a stored byte can be used as a list position without a range check. Both
// text arrays are shorter than this, and the items past their ends are placeholders.
constexpr int kListSize = 256;  // one item for every byte value

// Formula texts by id (hex in the comments); nullptr and every id past the
// end give the default text.
constexpr const char* kFormulaTexts[] = {
    /* 00 */ nullptr,
    /* 01 */ "HP Damage = PA * [PA * (Br/100)] (MOD 2, may critical)",
    /* 02 */ nullptr,
    /* 03 */ nullptr,
    /* 04 */ nullptr,
    /* 05 */ nullptr,
    /* 06 */ nullptr,
    /* 07 */ nullptr,
    /* 08 */ "HP Damage = [Q * MA * (CFa/100) * (TFa/100)] (MOD 5)",
    /* 09 */ "HP Damage = T.MaxHP*Q/100, % = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 0A */ "Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 0B */ "Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6, ignores Shell and Magic DefendUP)",
    /* 0C */ "HP Recovery = [Q * MA * (CFa/100) * (TFa/100)] (MOD 5, undead reversal)",
    /* 0D */ "HP Recovery = RU{T.MaxHP * Q/100}, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6, undead reversal)",
    /* 0E */
    "HP Damage = RU{T.MaxHP * Q/100}, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6, undead reversal and no status add)",
    /* 0F */ "MP Drain = RU{T.MaxHP * Q/100}, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 10 */ "HP Drain = RU{T.MaxHP * Q/100}, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 11 */ "No effect",
    /* 12 */ "Adds Quick, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 13 */ "No effect",
    /* 14 */ "Golem effect, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 15 */ "CT goes to 0, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 16 */ "MP goes to 0, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 17 */ "HP goes to 1, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 18 */ "No effect",
    /* 19 */ "No effect",
    /* 1A */ "Stat loss = K, Success% = [CFa/100 * TFa/100 * (MA + Q)] (MOD 6)",
    /* 1B */ "MP Damage = RU{T.MaxMP * Q/100}, Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6)",
    /* 1C */ "{SING} Success% = K (MOD 0)",
    /* 1D */ "{DANCE} Success% = K (MOD 0)",
    /* 1E */ "HP Damage = [(MA + Q) / 2] * MA, Strikes = (1..K) (MOD 5, Truth effect)",
    /* 1F */
    "HP Damage = [(1 - CFa/100) * (1 - TFa/100) * [(MA + Q) / 2] * MA], Strikes = (1..K) (MOD 5, Untruth effect)",
    /* 20 */ "HP Damage = Q * MA {Draw Out}",
    /* 21 */ "MP Damage = Q * MA {Draw Out}",
    /* 22 */ "Success = 100% {Draw Out}",
    /* 23 */ "HP Recovery = Q * MA {Draw Out}",
    /* 24 */ "HP Damage = ([PA / 2] + 1) * MA",
    /* 25 */ "Breaks equipment, Success% = (PA + WP + K) * [P.EV]",
    /* 26 */ "Steals equipment, Success% = (Spd + K) * [P.EV]",
    /* 27 */ "Steals Gil, Success% = (Spd + K) * [P.EV]",
    /* 28 */ "Steals EXP, Success% = (Spd + K)",
    /* 29 */ "Success% = MA + K",
    /* 2A */ "Success% = MA + K {TALK SKILL}",
    /* 2B */ "Stat loss = K, Success% = (PA + Q) * [P.EV]",
    /* 2C */ "MP Damage = RU{T.MaxMP * K/100}, Success% = (PA + Q) * [P.EV]",
    /* 2D */ "HP Damage = (PA + Q) * WP {Can critical}",
    /* 2E */ "Breaks equipment, HP Damage = (PA + Q) * WP {Can critical}",
    /* 2F */ "MP Drain = (PA + Q) * WP {Can critical}",
    /* 30 */ "HP Drain = (PA + Q) * WP {Can critical}",
    /* 31 */ "HP Damage = PA * [(PA + Q) / 2]",
    /* 32 */ "HP Damage = (1..K) * (PA + [PA / 2])",
    /* 33 */ "Success% = PA + K",
    /* 34 */ "HP Recovery = (Q * PA), MP Recovery = (Q * PA/2)",
    /* 35 */ "HP Recovery = RU{T.MaxHP * Q/100}, Success% = PA + K",
    /* 36 */ "PA boost = Q",
    /* 37 */ "HP Damage = PA * Rand(1, Q), may cause knockback",
    /* 38 */ "Success% = 100 {2}",
    /* 39 */ "Speed boost = Q",
    /* 3A */ "Brave boost = Q {Q/4 permanent}",
    /* 3B */ "Spd, PA, MA boost = Q, Brave boost = K",
    /* 3C */ "Target HP Recovery = RU{C.MaxHP * 2/5}, Caster HP Damage = {C.MaxHP * 1/5} {Wish effect}",
    /* 3D */ "Success% = MA + K",
    /* 3E */ "HP goes to 1",
    /* 3F */ "Success% = Speed + K",
    /* 40 */ "Success% = Speed + K if undead, else 0",
    /* 41 */ "Success% = K",
    /* 42 */ "Target HP Damage = Q * PA, Caster HP Damage = (Q * PA)/K",
    /* 43 */ "HP Damage = (C.MaxHP-C.CurHP)",
    /* 44 */ "HP Damage = (T.MP)",
    /* 45 */ "HP Damage = (T.MaxHP-T.CurHP)",
    /* 46 */ "??? {46}",
    /* 47 */ "HP Drain = RU{T.MaxHP * Q/100}",
    /* 48 */ "HP Recovery = 30",
    /* 49 */ "MP Recovery = 30",
    /* 4A */ "Recover all HP/MP",
    /* 4B */ "Recovers HP and adds a status effect, 00% if target already has it",
    /* 4C */ "HP Recovery = MA * Q",
    /* 4D */ "Drains T.MaxHP*Q/100, % = MA + K",
    /* 4E */ "Damage: Q * MA",
    /* 4F */ "Damage: (C.MaxHP-C.CurHP), % = MA + K",
    /* 50 */ "Adds status, % = MA + K (3)",
    /* 51 */ "Adds status, % = MA + K (4)",
    /* 52 */ "Damage: (MaxHP - CurHP), kills user?",
    /* 53 */ "Damage: (T.MaxHP*Q/100), % = (MA + K) * (evade)",
    /* 54 */ "Recovers MP: MA * Q",
    /* 55 */ "Target's PA goes down by Q, % = MA + K",
    /* 56 */ "Target's MA goes down by Q, % = MA + K",
    /* 57 */ "Target's Level + 1, adds selected status to caster",
    /* 58 */ "Target monster or generic human becomes a Morbol, Success% = MA + K",
    /* 59 */ "Target's Level -1, % = MA + K",
    /* 5A */ "Adds status to dragons, 100%",
    /* 5B */ "Wish on dragons",
    /* 5C */ "Speed, Brave, PA, and MA go up by Q on dragons",
    /* 5D */ "Quick on dragons",
    /* 5E */ "Damage: MA * [(MA + Q) / 2], (K+1) random hits",
    /* 5F */ "Damage: MA * [(MA + Q) / 2]",
    /* 60 */ "Unknown damage formula 3",
    /* 61 */ "Brave goes down by Q, % = [CFa/100 * TFa/100 * (MA + K)] * (evade)",
    /* 62 */ "Brave goes down by Q, % = MA + K",
    /* 63 */ "Unknown damage formula 4",
};
// The array takes its size from its entries, and the hex comments are not checked by the compiler.
// A dropped or doubled line would shift every later text to a wrong id, and this count (100
// entries, 00 to 63) stops the build when that happens. It can't notice two lines that have
// changed places.
static_assert(std::size(kFormulaTexts) == 0x64);

// Add-status texts by id, likewise.
constexpr const char* kStatusTexts[] = {
    /* 00 */ "Nothing",
    /* 01 */ "Nothing?",
    /* 02 */ "Nothing?",
    /* 03 */ "Nothing?",
    /* 04 */ "Nothing?",
    /* 05 */ "Nothing?",
    /* 06 */ "Nothing?",
    /* 07 */ "Nothing?",
    /* 08 */ "Nothing?",
    /* 09 */ "Darkness",
    /* 0A */ "Silence",
    /* 0B */ "Death Sentence",
    /* 0C */ "Sleep",
    /* 0D */ "Don't Act",
    /* 0E */ "Don't Move",
    /* 0F */ "Sleep",
    /* 10 */ "Frog",
    /* 11 */ "Petrify",
    /* 12 */ "Slow",
    /* 13 */ "Poison",
    /* 14 */ "Faith",
    /* 15 */ "Darkness",
    /* 16 */ "Poison",
    /* 17 */ "Confusion",
    /* 18 */ "Charm",
    /* 19 */ "Innocent",
    /* 1A */ "Cancel drk, sil, oil, frg, psn, slow, stop, dm, da",
    /* 1B */ "Sleep",
    /* 1C */ "Nothing?",
    /* 1D */ "Nothing?",
    /* 1E */ "Nothing?",
    /* 1F */ "Nothing?",
    /* 20 */ "Cancel: Dead (WM)",
    /* 21 */ "Add: Reraise (WM)",
    /* 22 */ "Add: Regen (WM)",
    /* 23 */ "Add: Protect (WM)",
    /* 24 */ "Add: Shell (WM)",
    /* 25 */ "Add: Protect, Shell (WM)",
    /* 26 */ "Cancel: conf, drk, da, dm, frg, pet, psn, sil, slp, bserk (WM)",
    /* 27 */ "Add: Poison (BM)",
    /* 28 */ "Add: Frog (JA)",
    /* 29 */ "Add: Dead (BM)",
    /* 2A */ "Add: Haste (TM)",
    /* 2B */ "Add: Slow (TM)",
    /* 2C */ "Add: Stop (TM)",
    /* 2D */ "Add: Don't Move (TM)",
    /* 2E */ "Add: Float (TM)",
    /* 2F */ "Add: Reflect (TM)",
    /* 30 */ "Add: Blind (YY)",
    /* 31 */ "Add: Faith (YY)",
    /* 32 */ "Add: Innocent (YY)",
    /* 33 */ "Add: Zombie (YY)",
    /* 34 */ "Add: Silence (YY)",
    /* 35 */ "Add: Berserk (YY)",
    /* 36 */ "Add: Confusion (YY)",
    /* 37 */ "Cancel: flt, haste, prot, reg, life3, shl, trans, fth, rfl (YY)",
    /* 38 */ "Add: Don't Act (YY)",
    /* 39 */ "Add: Sleep (YY)",
    /* 3A */ "Add: Petrify (YY)",
    /* 3B */ "Add one of: haste, shl, prot, reg, life3 (SING)",
    /* 3C */ "Add one of: conf, drk, frg, psn, sil, slp, slow, stop (DANCE)",
    /* 3D */ "Death Sentence (PA)",
    /* 3E */ "Add: Charm (STEAL)",
    /* 3F */ "Add: Invite (TS)",
    /* 40 */ "Nothing?",
    /* 41 */ "Add: Don't Move (E)",
    /* 42 */ "Add: Frog (E)",
    /* 43 */ "Add: Stop (E)",
    /* 44 */ "Add: Petrify (E)",
    /* 45 */ "Add: Confusion (E)",
    /* 46 */ "Add: Don't Act (E)",
    /* 47 */ "Add: Sleep (E)",
    /* 48 */ "Add: Death Sentence (E)",
    /* 49 */ "Add: Darkness (E)",
    /* 4A */ "Add: Silence (E)",
    /* 4B */ "Add: Slow (E)",
    /* 4C */ "Add: Dead (E)",
    /* 4D */ "Add: Confusion or Death Sentence (DO)",
    /* 4E */ "Add: Haste, Regen (DO)",
    /* 4F */ "Cancel: Silence, Poison, Blind (BS)",
    /* 50 */ "Cancel: b.suck, conf, da, dm, frg, pet, psn, sil, slp, stop (DS2)",
    /* 51 */ "Add: Stop, Don't Move, Don't Act (GS)",
    /* 52 */ "Add one of: drk, cnf, sil, frg, psn, slow, slp (SS/SSB)",
    /* 53 */ "Add: Petrify (UH)",
    /* 54 */ "Add: Sleep or Death Sentence (FEAR)",
    /* 55 */ "Add: Blood Suck (100% version)",
    /* 56 */ "Add: Darkness (25%) (BIO)",
    /* 57 */ "Add: Poison (25%) (BIO)",
    /* 58 */ "Add: Oil (25%) (BIO)",
    /* 59 */ "Add: Dead (25%) (BIO)",
    /* 5A */ "Add: Undead (25%) (BIO)",
    /* 5B */ "Add: Petrify (25%) (BIO)",
    /* 5C */ "Add: Haste, Shell, Protect, Regen, Reraise (MBarrier)",
    /* 5D */ "Add: Petrify (Seal Evil)",
    /* 5E */ "Cancel: drk, cnf, sil, oil, bsrk, frog, psn, stop, slp, dm, da (Dragon Care)",
    /* 5F */ "Add: Stop or Petrify or Dead (Finish Touch)",
    /* 60 */ "Add: Crystal (Please Eat)",
    /* 61 */ "Add: Frog (BIO)",
    /* 62 */ "Add: Slow (FEAR, BIO)",
    /* 63 */ "Add: Silence (BIO)",
    /* 64 */ "Cancel: drk, da, dm, pet, psn, sil, stp (Choco Esuna)",
    /* 65 */ "Add: Oil (Self-Destruct)",
    /* 66 */ "Add: Stop or Petrify (Blaster)",
    /* 67 */ "Add: Confusion or Berserk (Mind Blast)",
    /* 68 */ "Add: Sleep (Pooh-)",
    /* 69 */ "Add: Petrify, Darkness, Confusion, Silence, Oil, Poison, Frog, Sleep (25% each)",
    /* 6A */ "Add: Petrify, Darkness, Confusion, Berserk, Frog, Poison, Slow, Sleep (25% each)",
    /* 6B */ "Blood Suck (25%)",
    /* 6C */ "Add: Zombie (Z. Touch)",
    /* 6D */ "Add: Sleep (S. Touch)",
    /* 6E */ "Add: Oil (G. Touch)",
    /* 6F */ "Add one of: Petrify, Stop, Don't Act, Silence, Darkness (Look of Devil)",
    /* 70 */ "Add: Petrify (Beak)",
    /* 71 */ "Add: Sleep or Dead (25%) (D. Whisper)",
    /* 72 */ "Petrify (FEAR, BIO)",
    /* 73 */ "Frog",
    /* 74 */ "Add: Poison, Frog (P. Frog)",
    /* 75 */ "Add: Stop (25%) (HS)",
    /* 76 */ "Add: Death Sentence (25%) (HS)",
    /* 77 */ "Add: Dead (25%) (HS)",
    /* 78 */ "Add: Silence (25%) (HS)",
    /* 79 */ "Add: Confusion (25%) (HS)",
};
// Guards the positions in the same way: 122 entries, 00 to 79. An id without a meaning still needs
// its own line here, which is why the "Nothing?" entries can't be merged or left out.
static_assert(std::size(kStatusTexts) == 0x7A);

// "???? [" + the id in upper-case hex without leading zeros + "]".
QString DefaultText(int id)
{
    return QStringLiteral("???? [") + QString::number(id, 16).toUpper() + QLatin1Char(']');
}

// Takes the array by reference so that N is deduced from it and the bound always matches the table
// passed in. With a plain pointer parameter the length would be lost and would have to be handed
// over separately.
template <std::size_t N>
QString TableText(const char* const (&table)[N], int id)
{
    // The order of the tests matters: the range is checked on both sides before table[id] is read,
    // and the null test comes last because QString::fromLatin1 would turn a null pointer into an
    // empty string, not a placeholder. N is cast to int so that the comparison stays signed.
    if (id >= 0 && id < static_cast<int>(N) && table[id])
        return QString::fromLatin1(table[id]);
    // Reached in three cases: a negative id, an id at or past the end of the table, and an entry
    // that is nullptr. Formula 02 arrives here through its null entry, formula 64 (hex) through
    // the range test.
    return DefaultText(id);
}

// Calls the given function once for each id in rising order and appends the result, which is what
// makes position equal id. Skipping or sorting items here would break that for all three lists.
// The function must return a text for every id from 0 to 255.
QStringList ListOf(QString (*text)(int))
{
    QStringList texts;
    // Makes room for all the items at once, so the list needn't be reallocated while it grows.
    texts.reserve(kListSize);
    for (int id = 0; id < kListSize; ++id)
        texts.append(text(id));
    return texts;
}

}  // namespace

// Has no upper limit of its own: any id without a case falls to the numbered form, so id 255 gives
// "Effect 256".
QString EffectAreaText(int id)
{
    // Two areas are named; they keep their own number, every other area
    // is numbered from 1 (id + 1).
    switch (id) {
    // Id 0 has a text without a number, so no item reads "Effect 1"; the numbered form starts with
    // id 1 as "Effect 2".
    case 0:
        return QStringLiteral("Affects one unit");
    case 5:
        return QStringLiteral("Effect 5 (Holy Explosion)");
    case 8:
        return QStringLiteral("Effect 8 (Earth Slash)");
    default:
        // The shift by one means that numbers can meet those of the named areas: id 4 gives
        // "Effect 5" and id 5 gives "Effect 5 (Holy Explosion)", likewise ids 7 and 8 with the
        // number 8. Only the suffix tells them apart, so an id can't be recovered from the number
        // in the text.
        return QStringLiteral("Effect ") + TrimStr(id + 1);
    }
}

// Accepts any int. Ids 00 and 02 to 07 lie inside the table but have no text, so they get the
// placeholder just as ids from 64 (hex) upwards do.
QString FormulaText(int id)
{
    return TableText(kFormulaTexts, id);
}

QString StatusText(int id)
{
    return TableText(kStatusTexts, id);
}

// Returns a reference to one shared list, not a copy. It stays valid until the program's static
// objects are destroyed, and callers can't change it through the const reference.
const QStringList& EffectAreaList()
{
    // A local static is initialised the first time control gets here, and C++ guarantees that this
    // happens once even when several threads call together. Later calls skip the 256 text calls
    // and return the same object.
    static const QStringList list = ListOf(&EffectAreaText);
    return list;
}

// Of the 256 items, 93 have a formula text and 163 are placeholders: 7 from null entries and 156
// from ids past the table's end.
const QStringList& FormulaList()
{
    static const QStringList list = ListOf(&FormulaText);
    return list;
}

// The first 122 items come from the table and the remaining 134 are placeholders. Texts repeat,
// for example "Sleep" at 0C, 0F and 1B, so an item must be identified by its position; a search by
// text would find only the first match.
const QStringList& StatusList()
{
    static const QStringList list = ListOf(&StatusText);
    return list;
}

}  // namespace olv
