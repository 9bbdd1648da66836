#include "converttemplate.h"

#include "foundation/logger.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

ConvertTemplate::ConvertTemplate(TarveloDatas *tarvelo, const QString &file_path,
                                 const QString &bdd_title, bool conversion, QObject *parent)
    : QObject(parent), tarvelo(tarvelo), creation(tarvelo ? tarvelo->creation_line : nullptr),
      cat_model(new CatalogModel(this)), material_list(&m_own_material_list),
      material_upper_list(&m_own_material_upper_list), link_list(&m_own_link_list),
      material_with_link_list(&m_own_material_with_link_list), file_path(file_path),
      bdd_title(bdd_title), conversion(conversion)
{
    if (conversion && creation)
        creation->clear_value_cache();
    cat_model->set_catalog_name(bdd_title);
    counter.start();
}

ConvertTemplate::~ConvertTemplate() = default;

void ConvertTemplate::set_registries(QStringList *materials, QStringList *materials_upper,
                                     QStringList *links, QStringList *materials_with_links)
{
    material_list = materials ? materials : &m_own_material_list;
    material_upper_list = materials_upper ? materials_upper : &m_own_material_upper_list;
    link_list = links ? links : &m_own_link_list;
    material_with_link_list =
        materials_with_links ? materials_with_links : &m_own_material_with_link_list;
}

void ConvertTemplate::start_loading()
{
    cat_model->begin_reset();
    m_loading = true;
    logger.print({QStringLiteral("convert_template"), QStringLiteral("ConvertTemplate"),
                  QStringLiteral("start_loading"), file_path});
}

void ConvertTemplate::end_loading()
{
    if (m_loading) {
        cat_model->end_reset();
        m_loading = false;
    }
    emit loading_completed(cat_model, expanded_list, selected_list, bdd_title);
    logger.print({QStringLiteral("convert_template"), QStringLiteral("ConvertTemplate"),
                  QStringLiteral("end_loading"),
                  QStringLiteral("%1 : %2 ms").arg(bdd_title).arg(counter.elapsed())});
    if (!errors_list.isEmpty())
        emit errors_signal(errors_list);
    if (!number_error_list.isEmpty())
        emit number_error_signal(number_error_list);
}
