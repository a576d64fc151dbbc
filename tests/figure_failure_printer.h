// SPDX-License-Identifier: MIT
#pragma once

#include "figures/figures.h"

#include <QMetaEnum>
#include <QTest>

// QCOMPARE prints a failure as its step and kind by name, such as
// "CostPerMile, DivisionByZero".
inline char *toString(const FigureFailure &failure)
{
    const QByteArray step = QMetaEnum::fromType<FigureFailure::Step>().valueToKey(int(failure.step));
    const QByteArray kind = QMetaEnum::fromType<FigureFailure::Kind>().valueToKey(int(failure.kind));
    return qstrdup(step + ", " + kind);
}
