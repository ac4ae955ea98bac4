#pragma once
// Data module of the fiscal operation register: the operation (opnf, key opnfcod typed by the
// user) and its print-layout link in the logged company (eol). Insert and edit act on both;
// the save checks everything first and then writes the operation and the link in one
// transaction owned by the module: all or nothing, and on any failure both records are back
// in insert or edit with what was typed. A delete takes the operation and the logged
// company's link together; other companies' links stay.
#include "framework/data/DataModuleCadastro.h"

class TDMOpnf : public TDataModuleCadastro {
public:
    explicit TDMOpnf(QObject *dono);
    TDataSet &QOpnf = Q;
    TFonteDados &DsOPNF = Ds;
    TDataSet QEOL;
    TFonteDados DsEOL;

    static const QStringList TiposComRateio;        // SE, CF, CT: the apportionment may be chosen
    static const QStringList TiposRateioObrigatorio; // SE, CF: it must be

    // Opens an operation and its link in the logged company.
    void AbrirOperacao(int codigo);
    void IncluirOperacao();
    void AlterarOperacao();
    void CancelarOperacao();
    // The checks, then the operation and its link in one transaction; the record is shown again.
    void GravarOperacao();
    // The statuses and layout of an operation cannot change once it has invoices other than 'EX'.
    bool PossuiNotasFaturadas() const;

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;
    void QAfterCancel(TDataSet &ds) override;
    void QBeforeDelete(TDataSet &ds) override;
    void QAfterDelete(TDataSet &ds) override;

private:
    void validarUtilizacoes();     // the window's checks of the "Utilizar" flags
    void validarCodigos(TDataSet &ds);
    void abrirLigacao();
    QVariant m_codigoExcluido;
};
