#pragma once

#include "hostbuilder.h"

#include "host/definitionfolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QStandardItemModel;
class TarveloDatas;

// The folders of one host version inside a TestEnvironment, as the definition loaders read
// them: "etc/" with "Xml/", "std/" with "Xml/", and a project folder "prj/" with "Xml/". The
// catalog is a Std catalog until use_project() is called.
class DefinitionHost
{
public:
    explicit DefinitionHost(TestEnvironment &environment);

    // Writes a file below the environment's root ("etc/Xml/x.xml") and returns its path.
    QString write(const QString &relative, const QByteArray &content = QByteArray());
    QString folder(const QString &relative) const;
    void use_project();

    DefinitionFolders folders;

private:
    TestEnvironment &m_environment;
};

// The texts of one column of a model's top-level rows.
QStringList column_texts(const QStandardItemModel *model, int column);

// Makes `version` current with a Std catalog (the Std folder as its user folder), then loads it.
void load_std_catalog(TarveloDatas &datas, const QString &version);
