// SPDX-License-Identifier: MIT
// The regional settings the fuzz targets read and write with, picked by the
// input's first byte: its low three bits and its bit 6 (0x40, clear in the
// ASCII digits that begin most seeds) give one of sixteen.
//  0-7   Qt's data: en_US, de_DE, fr_FR, de_CH, en_IN (lakh groups), ar_EG
//        and fa_IR (native digits), sv_SE (its minus sign).
//  8     Qt's ja_JP (no decimals in money).
//  9-13  The C library's data, where Qt lacks the region or maps it to
//        another: li_NL, oc_FR, hr_HR, ks_IN@devanagari, sr_RS@latin.
//  14-15 Hostile data compiled into LOCPATH by tests/fuzz/compile-locales
//        (scripts/fuzz and the seeded runs' ctest fixture run it): xx_XX,
//        marks and signs that break lines and control characters in the
//        symbols; xy_XY, a currency symbol of hundreds of characters with
//        CR LF inside and bidi overrides as marks. Without LOCPATH they are
//        the C locale.
#pragma once

#include "figures/figures.h"

#include <array>
#include <cstdint>

inline const RegionalSettings &fuzzSettings(std::uint8_t selector)
{
    const auto system = [](const char *name) {
        return RegionalSettings::fromLocaleNames(QString::fromLatin1(name),
                                                 QString::fromLatin1(name));
    };
    static const std::array<RegionalSettings, 16> settings{
        RegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates)),
        RegionalSettings(QLocale(QLocale::German, QLocale::Germany)),
        RegionalSettings(QLocale(QLocale::French, QLocale::France)),
        RegionalSettings(QLocale(QLocale::German, QLocale::Switzerland)),
        RegionalSettings(QLocale(QLocale::English, QLocale::India)),
        RegionalSettings(QLocale(QLocale::Arabic, QLocale::Egypt)),
        RegionalSettings(QLocale(QLocale::Persian, QLocale::Iran)),
        RegionalSettings(QLocale(QLocale::Swedish, QLocale::Sweden)),
        RegionalSettings(QLocale(QLocale::Japanese, QLocale::Japan)),
        system("li_NL.UTF-8"),
        system("oc_FR.UTF-8"),
        system("hr_HR.UTF-8"),
        system("ks_IN.UTF-8@devanagari"),
        system("sr_RS.UTF-8@latin"),
        system("xx_XX.UTF-8"),
        system("xy_XY.UTF-8"),
    };
    return settings[(selector & 7) | ((selector & 0x40) >> 3)];
}
