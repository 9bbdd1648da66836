#pragma once

#include <QString>

class QStandardItem;
class QStandardItemModel;

// The built-in table of contents of the help window: sections of articles of the maker's
// online knowledge base. A section row stores nothing under `type_role`; an article row stores
// its id ("QLY" and four digits) there, which is what tells the two apart.
class HelpContents
{
public:
    static constexpr int section_count = 14;
    static constexpr int article_count = 72;

    // Appends every section with its articles to an empty model, titles in the interface
    // language in force now ("Tarvelo" alone is not translated).
    static void load(QStandardItemModel *model);
    // One article row: the help icon, the title and, when not empty, the id.
    static QStandardItem *help_add_article(const QString &title, const QString &link);
};
