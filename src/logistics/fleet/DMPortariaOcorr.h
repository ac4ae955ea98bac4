#pragma once
// The data module of the gatehouse occurrences (portariaocorr): one service trip with its
// vehicle, driver, company and service. While the gatehouse holds an event of the occurrence
// it can be neither altered nor deleted. The action word of the last save ("INSERCAO" or
// "ALTERACAO") and the observation are written by their own statement inside the save's
// transaction (GravarAcaoObservacao).
#include "framework/data/DataModuleCadastro.h"

inline const QString kMensagemOcorrenciaAlteracaoRejeitada =
    QStringLiteral("Alteração Rejeitada. Ocorrência de Portaria está sendo utilizada em Portaria!");
inline const QString kMensagemOcorrenciaExclusaoRejeitada =
    QStringLiteral("Exclusão Rejeitada. Ocorrência de Portaria está sendo utilizada em Portaria!");

class TDMPortariaOcorr : public TDataModuleCadastro {
public:
    explicit TDMPortariaOcorr(QObject *dono);
    TDataSet &QPortariaOcorr = Q;
    TFonteDados &DsPortariaOcorr = Ds;

    QString Acao;         // "INSERCAO" or "ALTERACAO", set by the last post
    QString Observacao;   // written with the action word; read back at each record change

    // Whether the gatehouse holds an event of the occurrence.
    static bool EmUsoNaPortaria(int portocorrcod);
    // Inside a transaction: locks the occurrence's row (the gatehouse locks it too) and
    // raises the alteration refusal when an event holds it.
    void ConfirmarAlteracaoPermitida() const;
    void GravarAcaoObservacao() const;

protected:
    void QNewRecord(TDataSet &ds) override;
    void QBeforePost(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;
};
