#pragma once
// Data module of the service register (table proserv): a value above zero, a description no
// other service holds (blanks around it aside), who created and last altered it, and no
// delete while a service invoice names it. The observation is no column of the record: it is
// read on its own and written by its own UPDATE, in the save's transaction, when it changed.
#include "framework/data/DataModuleCadastro.h"

class TDmProServ : public TDataModuleCadastro {
public:
    explicit TDmProServ(QObject *dono);

    QString Observacao;                                 // the loaded observation
    QString NomeCriador, NomeAlterador, DescricaoNCM;   // of the record shown

    void CarregarObservacao();   // a record without code clears it
    // The memo's text for the save under way: written in its transaction when it differs from
    // what was loaded; the record is not reloaded meanwhile. EncerrarGravacao ends the save
    // (written or failed) and shows the record again.
    void EntregarObservacao(const QString &texto);
    void EncerrarGravacao(bool mostrar = true);
    void GravarObservacao();
    void CarregarDadosRegistro();

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;
    void QAfterPost(TDataSet &ds) override;   // the row and the observation in one transaction
    void AposAplicarAtualizacoes() override;

private:
    int codigo() const;
    QString m_observacaoCarregada, m_observacaoAGravar;
    bool m_gravando = false;
};
