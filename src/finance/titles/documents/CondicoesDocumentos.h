#pragma once
// The conditions the document lists of the card reconciliation and the portfolio transfer
// share, appended to their SELECT with the values in order of appearance (a placeholder ":N"
// is the index the value takes in valores). Typed texts are found literally, anywhere.
#include <QDate>
#include <QString>
#include <QVariantList>

// The days from de to ate (whole days) on the column; coluna comes from the caller's own list.
void AcrescentarPeriodoDocumentos(QString &sql, QVariantList &valores, const QString &coluna, const QDate &de, const QDate &ate);
// Invoice and document number (when typed), party, customer group and charge type (when above 0).
void AcrescentarCondicoesDocumentos(QString &sql, QVariantList &valores, const QString &notaFiscal, const QString &documento, int cliente,
                                    int grupo, int cobranca);
