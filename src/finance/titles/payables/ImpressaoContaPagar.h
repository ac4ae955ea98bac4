#pragma once
// The print of one payable title (report "ContaPagar") or receivable title ("ContaReceber",
// landscape): header, instalments and apportionment, with the place-and-date line ("Data") of
// the company's municipality.
#include <QDate>
#include <QString>

// "<municipality>, dd de <month> de yyyy".
QString LinhaDataContaPagar(const QString &municipio, const QDate &data);
// Registers both report drawers (start-up).
void RegistrarRelatorioContaPagar();
// Draws the title's page into the print preview.
void ImprimirContaPagar(int empresa, int titulo);
void ImprimirContaReceber(int empresa, int titulo);
// The title on the page of the maintenance register ("Conta").
void ImprimirConta(int empresa, int titulo);
