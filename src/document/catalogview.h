#pragma once

#include <QString>
#include <QStringList>

class CatalogModel;

// What the catalog document asks of the tree view that shows its catalog; the main window
// hands its tree (or an adapter of it) to the document.
class CatalogView
{
public:
    virtual ~CatalogView() = default;

    // Installs a freshly read catalog (the view takes the model) with its expanded and
    // selected rows, named with the title.
    virtual void loading_model(CatalogModel *model, const QStringList &expanded_list,
                               const QStringList &selected_list, const QString &title) = 0;
    // Guids of the rows shown expanded and selected, as the display file keeps them.
    virtual QStringList expanded_guids() const = 0;
    virtual QStringList selected_guids() const = 0;
};
