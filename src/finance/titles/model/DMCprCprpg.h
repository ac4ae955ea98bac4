#pragma once
// A title (QCPR) with its live instalments (QCPRPg), edited together in cached updates and
// checked as a whole before the title is posted: at least one instalment, instalments adding
// up to the title, numbered 1, 2, 3 ..., and no twin of a new title. The user applies both
// datasets inside its own transaction (or calls Gravar, which does it in one).
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QObject>

class TDMCprCprpg : public QObject {
public:
    explicit TDMCprCprpg(QObject *dono = nullptr);

    TDataSet QCPR;
    TDataSet QCPRPg;
    TFonteDados DsCPR;
    TFonteDados DsCPRPg;

    // Opens the title of the code in the logged company (with its instalments).
    void AbrirConta(int codigo);
    void ValidarTotalParcelas();
    void ValidarOrdemParcelas();
    void VerificarContaDuplicada();
    // Posts what is being edited and applies the title and its instalments in one transaction.
    void Gravar();

private:
    void AbrirParcelas();
    void QCPRNewRecord(TDataSet &ds);
    void QCPRBeforeEdit(TDataSet &ds);
    void QCPRBeforePost(TDataSet &ds);
    void QCPRAfterPost(TDataSet &ds);
    void QCPRPgNewRecord(TDataSet &ds);
    void QCPRPgBeforePost(TDataSet &ds);
};
