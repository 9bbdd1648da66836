#pragma once

#include "attributecolumns.h"
#include "compactreader.h"

#include "foundation/xlsx/xlsxrowreceiver.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

class ObjExcel;

// Reads an xlsx workbook (a file or an https address) into a new catalog tree. The active
// sheet's title row picks the layout: the four titles "Type", "Parent", "Attribute" and
// "Value" (in any case, order and blanks) make an element list of folders, materials,
// components and their attributes, one row per element or attribute value; any other titles
// make component rows, one component per row under a folder named after the file, one column
// per attribute titled by its number or host name.
//
// The rows are taken while the sheet is read, so that a library tab shows the first ones at
// once and the sheet is never held whole. What the reading tells the user waits for its end:
// a workbook found damaged past its first rows, or a row wider than the titles, takes back the
// rows read and is all that is told, as when nothing had been read.
class ConvertExcel : public CompactReader, private XlsxRowReceiver
{
    Q_OBJECT

public:
    ConvertExcel(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                 bool conversion = false, QObject *parent = nullptr);
    ~ConvertExcel() override;

protected:
    bool load() override;

private:
    enum class Layout
    {
        unread,  // no title row yet: the sheet is empty so far
        refused, // by the title row or for want of a code column
        element_list,
        component_list
    };
    // A message for the user and the log line beside it, told once the reading ends well.
    struct Report
    {
        QString function;
        QString message;
        QString detail;
    };

    // The rows of the sheet, as the workbook reader gives them.
    bool take_row(int number, const QVector<QVariant> &values) override;
    void start_again() override;
    void reading() override { still_reading(); }
    // Forgets everything read.
    void start_reading();

    // The title row: the layout it picks, or its refusal.
    void take_titles(const QVector<QVariant> &titles);
    // A title that is no text: the reading is refused.
    void refuse_title(int column);
    void start_element_list(const QHash<QString, int> &columns);
    void start_component_list(const QVector<QVariant> &titles, const QHash<QString, int> &columns);
    void take_element_row(int row_number, const QVector<QVariant> &row);
    void take_component_row(int row_number, const QVector<QVariant> &row);

    // An element of the element list was made: the one made before it is complete.
    void element_made(ObjExcel *element);
    // Adds the element made last, with its attributes, to the compact rows.
    void add_made_element();
    // Whether `parent` is the element made last or one of its parents: an element going there
    // comes after the element made last in the tree's order too.
    bool on_last_branch(const ObjExcel *parent) const;
    // The element named `name` among the ancestors of `from` and their children, nearest
    // first; null when none.
    ObjExcel *get_parent(ObjExcel *from, const QString &name);
    // The element's level below the root (whose own is 0).
    static int depth_of(const ObjExcel *element);
    // The object's attributes and children, under the node of its element.
    void rows_add(CompactRows::Node node, const ObjExcel &object);
    // Keeps `message` for the user and `detail` for the log, told at the end of the reading.
    void report(const QString &function, const QString &message, const QString &detail = QString());
    // Tells `message` to the user and logs it with `detail` now.
    void tell(const QString &function, const QString &message, const QString &detail = QString());

    std::unique_ptr<ObjExcel> m_root;
    Layout m_layout = Layout::unread;
    QVector<Report> m_reports;
    // The title that is no text, empty while the titles hold.
    QString m_title_refusal;
    // Row 1's width, and whether every cell of it is a title: a later row wider than it has an
    // empty title above its last value.
    int m_title_width = 0;
    bool m_titles_open = false;

    // Component rows.
    AttributeColumns m_table;
    QVector<int> m_value_columns;
    CompactRows::Node m_folder = CompactRows::top;

    // Element list.
    int m_type_column = 0;
    int m_parent_column = 0;
    int m_attribute_column = 0;
    int m_value_column = 0;
    ObjExcel *m_current_parent = nullptr;
    ObjExcel *m_current_element = nullptr;
    // The element made last, added to the compact rows once the next one is made (its
    // attribute rows come before that).
    ObjExcel *m_made_last = nullptr;
    // The elements added, from the top level down to the one added last, with their nodes.
    QVector<QPair<const ObjExcel *, CompactRows::Node>> m_added_branch;
    // While every element goes after the one made before it in the tree's order, the elements
    // are added to the compact rows as they are made; otherwise they are added from the tree
    // once the sheet is read.
    bool m_added_as_made = true;
};
