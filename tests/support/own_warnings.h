// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QtTest>

namespace testing_warnings {

// Makes the current test fail on any warning but the environment's own notes: the
// missing runtime folder and what the offscreen platform cannot do.
inline void failOnOwnWarnings() {
    static const QRegularExpression ownWarning(
        QStringLiteral("^(?!QStandardPaths: |This plugin does not support ).*"),
        QRegularExpression::DotMatchesEverythingOption);
    QTest::failOnWarning(ownWarning);
}

}  // namespace testing_warnings
