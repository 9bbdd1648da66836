#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class ZorvArticleMaterial;
// Every node of one reading, so that nodes shared by two parents are freed once.
using ZorvArticleStore = std::vector<std::unique_ptr<ZorvArticleMaterial>>;

// One node of a Zorv article tree as the material reader builds it from the records, then
// restructures it so that each level holds only what a catalog allows: a folder holds folders
// or materials, a material holds components and links.
class ZorvArticleMaterial
{
public:
    static const QString root_code;
    static const QString comment_code;

    // Sorts the children and settles every level, the deepest first. A child that is already
    // one of this node's ancestors is taken out (with a line in `errors`), so that a database
    // whose records form a loop cannot make the restructuring run forever; so is a child
    // deeper than tree_depth_limit levels (readlimits.h).
    void analyse_children(ZorvArticleStore &store, QStringList &errors);
    QStringList get_children_type() const;

    QString type_ele;
    QString cid_index;
    QString pid_index;
    qlonglong srt_index = 0;
    QString code;
    QString desc;
    QString full_text;
    QString unit_value;
    QString trade_value;
    QString price;
    QString formula;
    QString materiaux_dyn;
    QString formula_obj;
    QString quantity;
    QVector<ZorvArticleMaterial *> children_article_list;

private:
    void analyse(ZorvArticleStore &store, QStringList &errors,
                 QSet<const ZorvArticleMaterial *> &path);
    ZorvArticleMaterial *make_node(ZorvArticleStore &store, const QString &kind,
                                   const QString &name, const QString &description) const;
    void change_comment_to(ZorvArticleMaterial *comment, const QString &kind) const;
    void change_comments_to(const QString &kind);
    void move_every_material_to_new_folder(ZorvArticleStore &store);
    void move_all_components_to_new_material(ZorvArticleStore &store);
    void move_all_component_to_folder(ZorvArticleStore &store);
};
