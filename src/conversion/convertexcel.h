#pragma once

#include "compactreader.h"

#include <QHash>
#include <QString>

#include <memory>

class ObjExcel;
class QStandardItem;
class XlsxSheet;

// Reads an xlsx workbook (a file or an https address) into a new catalog tree. The active
// sheet's title row picks the layout: the four titles "Type", "Parent", "Attribute" and
// "Value" (in any case, order and blanks) make an element list of folders, materials,
// components and their attributes, one row per element or attribute value; any other titles
// make component rows, one component per row under a folder named after the file, one column
// per attribute titled by its number or host name.
class ConvertExcel : public CompactReader
{
    Q_OBJECT

public:
    ConvertExcel(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                 bool conversion = false, QObject *parent = nullptr);
    ~ConvertExcel() override;

protected:
    bool load() override;

private:
    // Both take the map from lower-case title to its column (from 0).
    bool load_material_excel(const XlsxSheet &sheet, const QHash<QString, int> &columns);
    bool load_component_excel(const XlsxSheet &sheet, const QHash<QString, int> &columns);
    // The element named `name` among the ancestors of `from` and their children, nearest
    // first; null when none.
    ObjExcel *get_parent(ObjExcel *from, const QString &name);
    // The element's level below the root (whose own is 0).
    static int depth_of(const ObjExcel *element);
    // The object's attributes and children, under the node of its element.
    void rows_add(CompactRows::Node node, const ObjExcel &object);
    // The sheet's titles; false (reported) when one is unusable.
    bool read_titles(const XlsxSheet &sheet, QHash<QString, int> &columns);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    std::unique_ptr<ObjExcel> m_root;
};
