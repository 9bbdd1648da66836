#pragma once

#include "attributeeditor.h"

#include <memory>

namespace Ui {
class AttributeReadOnly;
}

// A panel row that shows a stored value without letting it be changed: the row of every
// attribute kind whose editor is not there.
class AttributeReadOnly : public AttributeEditor
{
    Q_OBJECT

public:
    AttributeReadOnly(const QString &number, const QString &name, const QString &tooltip,
                      const QString &value, QWidget *parent = nullptr);
    ~AttributeReadOnly() override;

    QList<QWidget *> watched_controls() const override;
    QString value_text() const;

private:
    std::unique_ptr<Ui::AttributeReadOnly> m_ui;
};
