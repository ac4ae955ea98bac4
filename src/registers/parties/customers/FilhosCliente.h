#pragma once
// The child registers of a customer: references, bank references, credit protections,
// partners, charge types, alternative representatives, special payment plans, the price book
// of each company and the other addresses. Each is a cached dataset reopened whenever the
// customer becomes current; the panels of the customer window edit them through the
// operations below, and the customer's save writes them inside its own transaction
// (Gravar), so a failure anywhere leaves every table as it was and the caches as typed.
//
// The operations raise ErroDataSet (with the field whose control gets the focus) when a
// check refuses the row; nothing changes then.
#include "framework/data/DataSet.h"
#include "framework/core/Decimal.h"
#include "framework/data/FonteDados.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

class TFilhosCliente {
public:
    // par and cli: the customer's party and customer rows (delivery municipality, state).
    TFilhosCliente(const TDataSet &par, const TDataSet &cli);
    ~TFilhosCliente();
    TFilhosCliente(const TFilhosCliente &) = delete;
    TFilhosCliente &operator=(const TFilhosCliente &) = delete;

    TDataSet QueryCliR, QueryCliBan, QueryCliPCred, QueryCliSoc, QueryCliTC, QueryCliRCA, QCliPlPg, QCliLP, QCliEnd;
    TFonteDados DsCliR, DsCliBan, DsCliPCred, DsCliSoc, DsCliTC, DsCliRCA, DsCliPlPg, DsCliLP, DsCliEnd;

    // Every child dataset on the customer's rows (0: a new customer, none); pending changes
    // are dropped.
    void Abrir(int cliente);
    int Cliente() const { return m_cliente; }

    // ---- references ("Comerciais / Pessoais") --------------------------------------------
    // The number only finds an existing reference; otherwise a new one is appended. The
    // values are columns of clir (clirtipo 'C' or 'P', texts, dates, Decimal amounts).
    // Afterwards every reference holds its position as its number, commercial ones first.
    void GravarReferencia(const QString &numero, const QVariantMap &valores);
    bool LocalizarReferencia(const QString &numero);
    void ExcluirReferencia();   // the current one, then renumbered

    // ---- bank references (key: the bank code) ----------------------------------------------
    void GravarBanco(const QString &banco, const QString &agencia, const QString &conta, const QString &fone,
                     const QString &contato, const QString &observacao);
    bool LocalizarBanco(const QString &banco);

    // ---- credit protections (key: the protection code) ----------------------------------------
    void GravarProtecao(const QString &codigo, const QString &observacao);
    bool LocalizarProtecao(const QString &codigo);

    // ---- partners (key: the CPF, stored as digits) -----------------------------------------------
    void GravarSocio(const QString &cpf, const QString &nome, const QDate &nascimento);
    bool LocalizarSocio(const QString &cpf);

    // ---- charge types (key: the charge-type code; clitcseq 1 is the main one) ---------------------
    // The row already holding the sequence moves one place towards where the code was (one
    // down for a code that is new), then all are numbered 1..n by sequence.
    void GravarTipoCobranca(const QString &codigo, const QString &sequencia);
    bool LocalizarTipoCobranca(const QString &codigo);
    void ExcluirTipoCobranca();   // the current one, then renumbered
    bool TiposCobrancaAlterados() const { return QueryCliTC.atualizacoesPendentes(); }

    // ---- alternative representatives -----------------------------------------------------------
    // One already listed is offered for removal ("R.C.A. alternativo já cadastrado. Deseja
    // excluí-lo?"); otherwise it is added. True when the list changed.
    bool AlternarVendedorAlternativo(int codigo);

    // ---- special payment plans -------------------------------------------------------------------
    // A plan already listed is stamped as changed, a new one as inserted (user and server time).
    void GravarPlanoEspecial(const QString &codigo);
    bool LocalizarPlanoEspecial(const QString &codigo);

    // ---- price book per company (one row per company) ------------------------------------------
    // The delivery municipality the book lookups are limited to (its state); 0 when none.
    int MunicipioEntrega() const;
    // The list of the company's books in the delivery state (a cell lookup, ":0" the pattern).
    // Typing a book refuses it without a delivery municipality ("Primeiro selecione o
    // município de entrega.") and when it is not one of these books.
    QString SQLListaLivro(int empresa) const;
    // Every book set must exist for its company ("o livro selecionado não esta disponível
    // para a empresa", on the book column) and, when it has a state, be of the state of the
    // commercial address (on the customer's book field).
    void ValidarLivros(TCampo &campoLivroCliente);
    void ValidarDisponibilidadeLivros();

    // Writes every child table for the customer, in the register's order; runs inside the
    // customer's save transaction. A new customer's rows take its code whatever they held.
    void Gravar(int cliente, bool inclusao);

private:
    void definirReferencias();
    void definirBancos();
    void definirDemais();
    void definirLivros();
    void definirEnderecos();
    void renumerarReferencias();
    void renumerarTiposCobranca();
    static void gravarLinha(TDataSet &ds, bool encontrado, const QVariantMap &valores);
    static void atribuirCliente(TDataSet &ds, const QString &coluna, int cliente, bool inclusao);
    static void reescrever(TDataSet &ds, const QString &tabela, const QString &coluna, int cliente);

    const TDataSet &m_par;
    const TDataSet &m_cli;
    int m_cliente = 0;
};

// The checks of another address before it is posted (TExcecaoDataSet on its field of QCliEnd).
void ValidarEnderecoCliente(TDataSet &ds, int sequencia, const QString &tipo, const QString &rua, const QString &bairro, int municipio,
                            int localidade);

// The rows of a cached dataset renumbered 1..n in the order of another field (equal values
// keep their order), as RenumerarSequencia does for a grid: when they were not, every row is
// taken out and appended again. Returns the number of rows.
int RenumerarSequenciaDataSet(TDataSet &ds, const QString &campoSequencia, const QString &campoOrdem);
