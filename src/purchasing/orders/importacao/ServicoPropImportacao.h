#pragma once
// The proposal the window shows (TDMPropImportacao: header, items in order, expenses and the
// observation as last stored) and the window's service over it (TServicoPropImportacao):
// Incluir and Alterar put it into insert or edit, Gravar saves it in one transaction and
// works out the costs after the commit, Excluir marks it excluded.
#include "purchasing/orders/importacao/GravacaoPropostaImportacao.h"

class TDMPropImportacao {
public:
    TPropostaImportacao Proposta;
    QString ObservacaoGuardada;
    // Code 0 leaves an empty proposal; FornecedorEstrangeiro is kept (only New clears it).
    void Abrir(int codigo);
};

class TServicoPropImportacao {
public:
    TServicoPropImportacao(QString titulo, TDMPropImportacao *dm) : m_titulo(std::move(titulo)), m_dm(dm) {}
    void Incluir();
    void Alterar();
    // The message of a failed cost calculation after the commit ("" when none).
    QString Gravar(const void *dono);
    void Excluir(const void *dono);
    const QString &titulo() const { return m_titulo; }

private:
    QString m_titulo;
    TDMPropImportacao *m_dm;
};
