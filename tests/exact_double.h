// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <bit>
#include <cmath>
#include <cstdint>

// QCOMPARE on doubles is fuzzy; the figures must match to the last bit.
inline bool sameBits(double actual, double expected)
{
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

inline QByteArray describeDoubles(double actual, double expected)
{
    return "actual " + QByteArray::number(actual, 'g', 17) + ", expected "
            + QByteArray::number(expected, 'g', 17);
}

#define QCOMPARE_EXACT(actual, expected)                                                   \
    QVERIFY2(sameBits((actual), (expected)), describeDoubles((actual), (expected)).constData())
