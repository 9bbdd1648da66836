#pragma once

#include "librarytabbase.h"

class QLabel;

// The tab of a library in use until the reading tab is plugged in: it names the database.
class LibraryPlaceholderTab : public LibraryTabBase
{
    Q_OBJECT

public:
    LibraryPlaceholderTab(const QString &bdd_type, const QString &bdd_path_file,
                          const QString &title, QWidget *parent = nullptr);

    void loading_model() override;

private:
    QLabel *m_label = nullptr;
};
