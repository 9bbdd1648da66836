#pragma once

#include "titlerow.h"

#include "host/attributedatas.h"

#include <memory>

namespace Ui {
class AttributeCode;
}

// The first row of a material or a component: its title, the value of the catalog's code
// attribute. Material titles stay unique regardless of case; a material's rename is announced
// first so that the links naming it follow. The number button opens the catalog settings.
class AttributeCode : public TitleRow
{
    Q_OBJECT

public:
    // The request's element, with its definition, link state and the names it refuses (without
    // them, for a material, those of the shown catalog's materials). A linked material's link
    // count is brought up to date first.
    AttributeCode(const EditorRequest &request, const PanelContext &context,
                  QWidget *parent = nullptr);
    ~AttributeCode() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    QList<QWidget *> watched_controls() const override;

    bool material_linked = false;
    std::unique_ptr<Ui::AttributeCode> ui;

signals:
    // A material's title is about to change.
    void code_changed_signal(const QString &old_title, const QString &new_title);
    void attribute_defaul_signal();

protected:
    void title_renaming(const QString &old_title, const QString &new_title) override;
};
