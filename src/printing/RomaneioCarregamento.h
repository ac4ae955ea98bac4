#pragma once
// The delivery manifest ("ROMANEIO") of one loading: its invoices that are not cancelled, in
// delivery order, with customer, value and weight, and the totals; a document shown in the
// print preview (to paper or PDF) or written to a PDF file.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

class QTextDocument;
class QWidget;

struct TNotaRomaneio {
    int numero = 0;
    QString serie;
    int cliente = 0;
    QString nome;
    Decimal valor;
    Decimal peso;
};

struct TRomaneio {
    int carregamento = 0;
    int empresa = 0;
    int numero = 0;
    QString veiculo;
    QString motorista;
    QList<TNotaRomaneio> notas;
    Decimal total;
    Decimal pesoTotal;
};

// The loading (any company: codes are unique) and its invoices. Raises when the loading does
// not exist or has no invoice: "O carregamento <n> não possui notas fiscais.".
TRomaneio CarregarRomaneio(int carregamento);
// The document of the manifest; the caller owns it.
QTextDocument *DocumentoRomaneio(const TRomaneio &romaneio);
// Writes the manifest as a PDF file (written aside and renamed into place).
void GravarRomaneioPDF(const TRomaneio &romaneio, const QString &arquivo);
// The print preview of the manifest of a loading.
void VisualizarRomaneio(int carregamento, QWidget *pai = nullptr);
