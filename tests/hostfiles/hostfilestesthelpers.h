/*
 * Gives the host file tests readable QString output in failures and a short way to define host
 * attributes.
 */
#pragma once

#include "host/attributedatas.h"
#include "host/attributesdict.h"

#include <QStandardItemModel>

#include <memory>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A host attribute table holding the given numbers, named "Attribut <number>".
inline void add_attribute(AttributesDict &dict, const QString &number,
                          std::shared_ptr<QStandardItemModel> enumeration = nullptr)
{
    dict.insert(number,
                std::make_shared<AttributeDatas>(
                    number, QStringLiteral("Attribut ") + number, QString(), QString(),
                    QStringLiteral("C"), QString(), QString(), QString(), false, false, enumeration,
                    QVariant(), QVariant(), std::nullopt, std::nullopt, QString()));
}
