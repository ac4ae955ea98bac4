#pragma once
// "Terceiros.txt" for the Prosoft accounting system: one fixed-width record of 613
// characters (CR LF ended, CP1252) per party of the logged company's sales and purchase
// invoices of a period (species "NF", operation types "VE" and "CO", operation status "C" or
// "GC", issue date in the period). A customer is written with its delivery address and
// registration and its collection municipality; any other party with its own. A party with
// several invoices is written once. Every field is its text left-aligned, padded and cut.
#include "books/LeiauteFixo.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

// The record's table of fields (34 fields, 613 characters).
const TLeiauteFixo &LeiauteTerceirosProsoft();

// The postal code's digits as "00000-000" (accents and non-digits dropped; none: "00000-000").
QString CEPProsoft(const QString &cep);
// The birth date "yyyymmdd"; blank when a part is missing (null or 0).
QString NascimentoProsoft(const QVariant &ano, const QVariant &mes, const QVariant &dia);
// The municipality's IBGE code as plain digits ("0" when empty).
QString CodigoIBGEProsoft(const QString &codigo);

// The file's bytes for the company and period (one bound query).
QByteArray GerarTerceirosProsoft(int empresa, const QDate &inicio, const QDate &fim);
// Writes the bytes aside and renames them over the file: an earlier file stays as it was
// when anything fails (raises).
void GravarTerceirosProsoft(const QString &arquivo, const QByteArray &dados);
// The help page's address: the database host, ":" + the company's web port when set, and
// "/help/<pagina>".
QString EnderecoAjudaServidor(int empresa, const QString &pagina);
