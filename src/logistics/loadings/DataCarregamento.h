#pragma once
// The date of a loading as maps, manifests and listings show it (server function
// f_car_data): the start of its earliest "MT" history row, else its creation time.
#include <QDateTime>
#include <QString>

QDateTime DataCarregamento(int carcod, int empresa);
// The same as an SQL expression over the caller's own code and company columns (plain
// identifiers only), for SELECTs that list loadings.
QString ExpressaoDataCarregamento(const QString &colunaCodigo = QStringLiteral("carcod"),
                                  const QString &colunaEmpresa = QStringLiteral("carempparcod"));
