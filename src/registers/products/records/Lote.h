#pragma once
// The description of a lot: "LOTE: <batch>" when there is a batch, the manufacturing and
// expiry dates as dd/mm/yyyy, then " Laboratório: <lab>" when there is a laboratory.
#include <QDate>
#include <QString>

QString MontarDescricaoLote(const QString &partida, const QDate &fabricacao, const QDate &vencimento, const QString &laboratorio);
