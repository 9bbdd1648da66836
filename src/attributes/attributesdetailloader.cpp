#include "attributesdetailloader.h"

AttributesDetailLoader::AttributesDetailLoader(Mainwindow *qly, QObject *parent)
    : QObject(parent), qly(qly)
{
}
