#include "sampleworld.h"

#include "../writercase.h"

#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

namespace sample_world {

const QString documents = QStringLiteral("sample/C/Users/demo/Documents/");
const QString catalogues = documents + QStringLiteral("Catalogues/");
const QString catalog = catalogues + QStringLiteral("Murs.xml");
const QString settings = documents + QStringLiteral("Veldramont/Tarvelo/Quillory/settings/");

QString settings_file(const QString &name)
{
    return settings + name + QStringLiteral(".ini");
}

void arrange(WriterWorld &world)
{
    world.environment->install_sample();
    write_bytes(world.path(catalog),
                "<?xml version='1.0' encoding='UTF-8'?>\n"
                "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                "  <Node name=\"Murs\" comment=\"Murs porteurs\">\n"
                "    <Group name=\"Voile béton\">\n"
                "      <GroupDef>\n"
                "        <Attribute id=\"83\" value=\"Voile béton\"/>\n"
                "        <Attribute id=\"202\" value=\"m²\"/>\n"
                "      </GroupDef>\n"
                "      <Position name=\"Béton C25/30\">\n"
                "        <PositionDef>\n"
                "          <Attribute id=\"83\" value=\"Béton C25/30\"/>\n"
                "          <Attribute id=\"202\" value=\"m³\"/>\n"
                "          <Attribute id=\"267\" value=\"@229@*0.20\"/>\n"
                "        </PositionDef>\n"
                "      </Position>\n"
                "    </Group>\n"
                "  </Node>\n"
                "</TarveloCatalog>\n");
    world.environment->load_main_datas();
    Mainwindow window(false, true, world.path(catalog));
    // Closed as the user closes it: the catalog's lock goes.
    window.close();
}

} // namespace sample_world
