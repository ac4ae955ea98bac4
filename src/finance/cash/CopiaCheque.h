#pragma once
// The copy of an own cheque: the cheque and the documents it paid (read through the cheque's
// link to them, never by its number alone), drawn as a page with or without the company's
// logo ("CopiaCheque" / "CopiaChequeLogon", run through ImprimirRAV).
#include <QDate>
#include <QString>
#include <QStringList>

// "Cidade, 05 de dezembro de 2026": the municipality, the day, the long month name, the year.
QString DataCopiaCheque(const QString &municipio, const QDate &data);

// The page's body for the cheque; "" when the cheque no longer exists. "imagem" is a logo file
// (shown only when it exists).
QString HtmlCopiaCheque(int cheque, const QString &data, const QString &banDes, const QString &imagem);

// What a run of the copy asks of the report runner: the report file and its NAME=value pairs
// ("CHEQUE", "Data" at the server's date and the company's municipality, "BanDes", and for the
// logo variant "imagem" from the company's settings).
struct TPedidoCopiaCheque {
    QString arquivo;
    QStringList nomes, valores;
};
TPedidoCopiaCheque PedidoCopiaCheque(int cheque, bool comLogo, const QString &banDes);

// Registers the two pages with the report runner (start-up).
void RegistrarCopiaCheque();
