#pragma once
// One document (QDoc) with its links to instalments (QCDE) and its status history (QDocs),
// in cached updates; the user applies them inside its own transaction.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QObject>

class TDMDocCDE : public QObject {
public:
    explicit TDMDocCDE(QObject *dono = nullptr);

    TDataSet QDoc;
    TDataSet QCDE;
    TDataSet QDocs;
    TFonteDados DsDoc;

    // Opens the document of the code in the logged company (and its history).
    void AbrirDocumento(int codigo);
    // Opens the link of the document to the instalment (company, title, number).
    void AbrirVinculo(int documento, int empresa, int titulo, int parcela);

private:
    void AbrirHistorico();
};
