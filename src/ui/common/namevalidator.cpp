// SPDX-License-Identifier: MIT
#include "namevalidator.h"

NameFilterValidator::NameFilterValidator(Filter filter,
                                         std::function<void(const QString &)> leftOut,
                                         QObject *parent)
    : QValidator(parent), m_filter(std::move(filter)), m_leftOut(std::move(leftOut))
{}

QValidator::State NameFilterValidator::validate(QString &input, int &position) const
{
    const zorkan::FilteredName part = m_filter(input, position);
    if (part.kept != input) {
        input = part.kept;
        position = part.cursor;
    }
    if (!part.note.isEmpty())
        m_leftOut(part.note);
    return Acceptable;
}
