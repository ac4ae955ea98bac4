#pragma once
// The print of one payable title (report "ContaPagar"): header, instalments and
// apportionment, with the place-and-date line of the company's municipality.
#include <QDate>
#include <QString>

// "<municipality>, dd de <month> de yyyy".
QString LinhaDataContaPagar(const QString &municipio, const QDate &data);
// Registers the report drawer (start-up).
void RegistrarRelatorioContaPagar();
// Draws the title's page into the print preview.
void ImprimirContaPagar(int empresa, int titulo);
