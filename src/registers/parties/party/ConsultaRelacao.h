#pragma once
// A register's list SELECT built from its filters: the text and the values of its
// parameters (codes are bound, never pasted).
#include <QString>
#include <QVariantList>

class TDataSet;

struct TConsultaRelacao {
    QString sql;
    QVariantList argumentos;
};

// Reopens the list's dataset on the SELECT with its parameters.
void AbrirConsultaRelacao(TDataSet &lista, const TConsultaRelacao &consulta);
