// SPDX-License-Identifier: MIT
// The name boxes' validator: keeps what may be kept of a typed or pasted name, and says
// what was left out.
#pragma once

#include "storage/namefilter.h"

#include <QValidator>

#include <functional>

// Puts the part of every change that the filter keeps into the box, cursor and all, and
// hands the filter's note to leftOut whenever something was left out. Nothing is
// refused in silence, and a selection a refused paste replaced is gone, not kept.
class NameFilterValidator final : public QValidator
{
public:
    using Filter = std::function<zorkan::FilteredName(const QString &, int)>;
    NameFilterValidator(Filter filter, std::function<void(const QString &)> leftOut,
                        QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    Filter m_filter;
    std::function<void(const QString &)> m_leftOut;
};
