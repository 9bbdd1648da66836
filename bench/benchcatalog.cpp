#include "benchcatalog.h"

#include "host/attributedatas.h"
#include "host/tarvelodatas.h"

#include "tree/attribute.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/link.h"
#include "tree/material.h"

#include "foundation/attributedefault.h"
#include "foundation/itemroles.h"

#include <QStandardItemModel>

namespace {

// The texts of a host list's value column, to draw values the list holds.
QStringList list_values(TarveloDatas *datas, const QString &number)
{
    QStringList values;
    const AttributeDatasPtr definition = datas->attributes_dict.value(number);
    const QStandardItemModel *list = definition ? definition->enumeration.get() : nullptr;
    for (int row = 0; list && row < list->rowCount(); ++row) {
        if (const QStandardItem *cell = list->item(row, col_enum_value))
            values.append(cell->text());
    }
    return values;
}

QStringList list_indexes(const QStandardItemModel *list)
{
    QStringList indexes;
    for (int row = 0; list && row < list->rowCount(); ++row) {
        if (const QStandardItem *cell = list->item(row, col_enum_index))
            indexes.append(cell->text());
    }
    return indexes;
}

QString pick(const QStringList &values, int seed, const QString &fallback)
{
    return values.isEmpty() ? fallback : values.at(seed % values.size());
}

// The attribute rows of one element: `material` numbers the material, `part` is 0 for the
// material and 1 to 3 for its components. Rows hold the value and the index as the tree does.
void add_attributes(CatalogItem *element, const HostValues &host, int material, int part)
{
    const int seed = material * 4 + part;
    const auto add = [element](const QString &number, const QString &value,
                               const QString &index = QStringLiteral("-1")) {
        element->appendRow({new Attribute(value), new Info(index), new Info(number)});
    };
    // A fixed list: the file holds the index (the tree's text is the list's, any will do).
    const auto add_index = [&add](const QString &number, const QString &index) {
        add(number, index, index);
    };
    add(QStringLiteral("207"),
        part == 0 ? QStringLiteral("Ouvrage de maçonnerie n° %1").arg(material)
                  : QStringLiteral("Couche %1 de l'ouvrage %2").arg(part).arg(material));
    add(QStringLiteral("110"), QString::number(50 + seed % 50));
    add_index(QStringLiteral("120"), QString::number(seed % 5));
    // Units: mostly the host's, now and then one of the catalog's own.
    add(QStringLiteral("202"), seed % 25 == 0 ? QStringLiteral("u%1").arg(seed % 400)
                                              : pick(host.units, seed, QStringLiteral("m²")));
    // A fixed list: an index it lacks now and then.
    add_index(QStringLiteral("209"),
              seed % 97 == 0 ? QStringLiteral("12") : QString::number(seed % 6));
    // Layers: one material in five on a layer the host does not define.
    add_index(QStringLiteral("141"), part == 0 && material % 5 == 0
                                         ? QString::number(1000 + material)
                                         : pick(host.layers, seed, QStringLiteral("0")));
    add(QStringLiteral("349"), QStringLiteral("0"));
    add_index(QStringLiteral("346"), QStringLiteral("3"));
    add_index(QStringLiteral("345"), QStringLiteral("1"));
    add_index(QStringLiteral("347"), QString::number(seed % 8));
    add(QStringLiteral("118"), QStringLiteral("3"));
    add_index(QStringLiteral("111"), pick(host.colours, seed, QStringLiteral("1")));
    add_index(QStringLiteral("252"), QString::number(seed % 16));
    add(QStringLiteral("336"), QString());
    // Finishes: one element in four takes one of the list, the others a text of their own.
    add(QStringLiteral("300"), seed % 4 == 0 ? pick(host.finishes, seed, QStringLiteral("Brut"))
                                             : QStringLiteral("Enduit taloché grain %1").arg(seed));
    // Suppliers: a few thousand, shared by several elements.
    add(QStringLiteral("2002"), seed % 3 == 0 ? pick(host.choices, seed, QStringLiteral("Aucun"))
                                              : QStringLiteral("Fournisseur %1").arg(seed % 3000));
    add(QStringLiteral("220"), QString::number(1.0 + (seed % 300) / 100.0, 'f', 2));
    add(QStringLiteral("267"), QStringLiteral("@220@*@221@"));
    add(QStringLiteral("506"), QString::number(5.0 + (seed % 9973) / 7.0, 'f', 2));
    add(QStringLiteral("507"),
        QStringLiteral("ART-%1-%2").arg(material, 5, 10, QLatin1Char('0')).arg(part));
    add(QStringLiteral("310"),
        QStringLiteral("Maçonnerie en briques de terre cuite, joints au mortier bâtard, lot %1, "
                       "mise en œuvre selon DTU 20.1")
            .arg(seed));
}

CatalogRow element_row(CatalogItem *element, const QString &description = QString())
{
    return {element, new Info(description, element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

} // namespace

HostValues host_values(TarveloDatas *datas)
{
    HostValues values;
    values.finishes = list_values(datas, QStringLiteral("300"));
    values.choices = list_values(datas, QStringLiteral("2002"));
    values.units = list_values(datas, QStringLiteral("202"));
    values.layers = list_indexes(datas->model_layers);
    values.colours = list_indexes(datas->model_color);
    return values;
}

// The tree of a catalog of `count` materials, with the guids of its folders (to open) and of
// one material (to select).
std::unique_ptr<CatalogModel> build_catalog(int count, const HostValues &host, QStringList &folders,
                                            QStringList &selected)
{
    auto model = std::make_unique<CatalogModel>();
    CatalogItem *folder = nullptr;
    for (int material = 0; material < count; ++material) {
        if (material % bench_materials_per_folder == 0) {
            const int number = material / bench_materials_per_folder;
            const CatalogRow row = element_row(new Folder(QStringLiteral("Lot %1").arg(number)),
                                               QStringLiteral("Ouvrages du lot %1").arg(number));
            model->appendRow(row);
            folder = CatalogItem::from(row.first());
            folders.append(folder->guid());
        }
        const CatalogRow row =
            element_row(new Material(QStringLiteral("Ouvrage %1").arg(material)),
                        QStringLiteral("Ouvrage de maçonnerie n° %1").arg(material));
        CatalogItem *element = CatalogItem::from(row.first());
        if (material == count / 2)
            selected.append(element->guid());
        add_attributes(element, host, material, 0);
        for (int part = 1; part <= bench_component_count; ++part) {
            const CatalogRow component_row =
                element_row(new Component(QStringLiteral("Couche %1").arg(part)));
            add_attributes(CatalogItem::from(component_row.first()), host, material, part);
            element->appendRow(component_row);
        }
        if (material % bench_link_every == 0 && material + 1 < count)
            element->appendRow(
                element_row(new Link(QStringLiteral("Ouvrage %1").arg(material + 1))));
        folder->appendRow(row);
    }
    return model;
}
