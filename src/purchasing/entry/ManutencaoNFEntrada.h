#pragma once
// The maintenance of an entered invoice's fiscal data, without windows: the header dates,
// model, NF-e key, weights, volumes, some totals, notes and carrier, and the items' tax fields
// may be corrected; stock, costs and payables are never touched, nor is an item added or
// removed. The save checks the header (operation, key against number and series, dates, the
// distance between issue and exit, the totals against the items, the party in the register of
// its role), rebuilds the product and invoice totals from the items and writes header, items
// (each by its key nficod), notes and NF-e key in one transaction.
#include "framework/core/Decimal.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

struct TItemManutencaoNFEntrada {
    int nficod = 0;
    QVariantMap valores;    // every column shown, as read then as typed
    QVariantMap originais;  // as read
};

class TManutencaoNFEntrada {
public:
    TManutencaoNFEntrada();

    // The columns of the header and of the items that may be typed.
    static const QStringList &ColunasCabecalhoEditaveis();
    static const QStringList &ColunasItemEditaveis();
    // The search of the window (":0" the code pattern, the company bound after it).
    static QString SqlBusca();

    // The invoice of the company (not "EX"); false when there is none.
    bool Carregar(int nfcod);

    int Empresa, Funcionario;   // the logged ones by default
    QVariantMap Cabecalho, CabecalhoOriginal;
    std::vector<TItemManutencaoNFEntrada> Itens;
    QString Chave;              // the NF-e key as typed
    QString Modelo;             // the combo's text: "55 - NFe" or "01 - Formulário"
    QString Observacao;
    // the descriptions shown beside the header
    QString FornecedorCNPJ, FornecedorNome, FornecedorFantasia, FornecedorMunicipio, OperacaoDes, TransportadoraDes;
    // Yes/No questions of the save
    std::function<bool(const QString &)> Perguntar;

    // One item column typed: the credit flag accepts only "S" or "N"; a refusal's text, or
    // empty when taken.
    QString DefinirItem(int indice, const QString &coluna, const QVariant &valor);
    // The PIS and COFINS of an item as the rates and bases give them ("Vl.PIS.Calc").
    static Decimal CalcularPis(const QVariantMap &item);
    static Decimal CalcularCofins(const QVariantMap &item);
    // The items' sums of a column ("Totais Itens").
    Decimal SomaItens(const QString &coluna) const;

    // The checks and the save; raises the refusal (ErroCaixaEntrada with the field, Abortar
    // after a question answered No).
    void Gravar();

private:
    void conferir();
    int m_nfcod = 0;
};
