#pragma once

#include "catalogitem.h"

// The description (or choice index) and number cells of a row. On an element row they carry
// the element's kind code, on an attribute row an empty kind.
class Info : public CatalogItem
{
public:
    explicit Info(const QString &value, const QString &kind = QString(),
                  const QString &guid = QString());

    const QString &kind_code() const override { return m_type_ele; }
    const QString &type_ele() const { return m_type_ele; }
    void setData(const QVariant &value, int role = Qt::UserRole + 1) override;

    Info *clone_creation(bool new_guid = true, bool tooltips = true) const override;
    // A copy carrying another kind.
    Info *clone_with_kind(const QString &kind, bool new_guid = true) const;

private:
    QString m_type_ele;
};
