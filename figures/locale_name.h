// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// This holds a locale's name as the C library writes it,
// "lang_TERR.codeset@modifier", taken apart. "sr_RS.UTF-8@latin" is sr, RS,
// UTF-8 and latin, and so is "sr_rs.utf8@latin". C and POSIX (and
// "C.UTF-8") have no language.
struct LocaleName
{
    QString language;
    QString territory;
    QString codeset;
    QString modifier;

    // The script subtag that the modifier names ("Latn" for @latin), or none.
    QString script() const;
    // The name with the UTF-8 codeset: "sr_RS.UTF-8@latin".
    QString inUtf8() const;
    // Without the modifier: "sr_RS.UTF-8".
    QString inUtf8WithoutModifier() const;
    // As ICU names it, with the modifier's script as its subtag:
    // "sr_Latn_RS", "ks_Deva_IN"; empty for C.
    QString icuId() const;
};

LocaleName splitLocaleName(QStringView name);
