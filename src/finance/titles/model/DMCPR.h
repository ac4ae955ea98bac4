#pragma once
// The data modules of one title (cpr) and of its instalments (cprpg): a new title is written
// with its instalments in one transaction, and a whole title is cancelled or re-activated
// together with its documents (their cash reversals included) as one unit. A caller's
// running transaction is joined, never committed here.
#include "framework/data/DataModuleBase.h"

class TDMCprpg : public TDataModuleBase {
public:
    explicit TDMCprpg(QObject *dono = nullptr);
    // Opens the instalment (number, title, company).
    void AbrirParcela(int numero, int titulo, int empresa);
    // The current instalment "X"; the save's result.
    bool CancelarParcela();

    static inline const QString Entidade = QStringLiteral("o Conta ");

protected:
    void QBeforePost(TDataSet &ds) override;
};

class TDMCPR : public TDataModuleBase {
public:
    explicit TDMCPR(QObject *dono = nullptr);
    // Opens the title (code, company).
    void AbrirConta(int codigo, int empresa);
    // The instalments of the loaded title (created on first use, opened again whenever the
    // loaded title changed).
    TDMCprpg *getCprpg();
    // Every instalment "X" and every document of the title cancelled (cash reversals
    // included), all or nothing.
    void CancelarConta();
    // Every instalment back ("E" when linked to a document, "A" otherwise) and its documents
    // re-activated, all or nothing.
    void ReativarConta();

    static inline const QString Entidade = QStringLiteral("o Conta ");

protected:
    void QBeforePost(TDataSet &ds) override;
    void AposAplicarAtualizacoes() override;

private:
    TDMCprpg *m_cprpg = nullptr;
    QVariantList m_tituloParcelas;   // the title whose instalments m_cprpg holds
};
