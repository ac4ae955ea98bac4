#pragma once
// An SQL condition built by the program: text with ":N" placeholders and the values to bind,
// in order of occurrence (the convention of ConsultasSQL.h). Typed values never enter the text.
#include <QString>
#include <QVariantList>

struct TFiltroSQL {
    QString sql;
    QVariantList valores;
};
