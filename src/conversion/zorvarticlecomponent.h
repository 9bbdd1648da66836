#pragma once

#include <QString>

// One record of a Zorv component table, as the component reader keeps it.
struct ZorvArticleComponent
{
    QString type_ele; // folder_code or component_code
    QString cid_index;
    QString pid_index;
    QString srt_index; // VWSRT as ten digits with leading zeros
    QString code;
    QString desc;
    QString full_text;
    QString unit_value;
    QString trade_value;
    QString price;
    QString formula;
    QString materiaux_dyn;
    QString formula_obj;
    QString quantity;
};
