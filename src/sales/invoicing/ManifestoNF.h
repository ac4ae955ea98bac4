#pragma once
// Manifest invoices ("Manutenção de Notas Fiscais Manifesto"), without a window: invoices of
// sales made outside the establishment, typed by hand under operation 212 to party 1 (within
// the state, CFOP 5104) or party 2 (other states, CFOP 6104). They move no stock and create no
// title. The totals and ICMS come from each item's tax group of the sale type; the save is
// one transaction with the "IM" history row; the deletion removes header, items and history
// together.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

inline constexpr int OperacaoManifesto = 212;

struct TItemNFManifesto {
    int produto = 0;
    int embalagem = 0;
    QString descricao;
    QString unidade;
    Decimal multiplicador = 1;
    Decimal quantidade;
    Decimal valor;   // quantity x unit value
    // from the recalculation
    int grupo = 0;
    QString cst;
    Decimal base, aliquota, icms, isento, outros;
};

struct TNFManifesto {
    int codigo = 0;   // nfcod once stored
    int empresa = 0;
    int numero = 0;
    QString serie = QStringLiteral("3");
    QDate emissao, saida;
    QDateTime lancamento;
    bool interestadual = false;
    int funcionario = 0;
    Decimal desconto;
    // as stored (a manifest invoice carries none of them: shown at 0 until one is read)
    Decimal frete, seguro, outrasDespesas, ipi, baseSt, st;
    QList<TItemNFManifesto> itens;
    // totals of the recalculation
    Decimal baseIcms, icms, produtos, isento, outros, pesoBruto, pesoLiquido, volumes, total;

    int parceiro() const { return interestadual ? 2 : 1; }
    QString cfop() const { return interestadual ? QStringLiteral("6104") : QStringLiteral("5104"); }
};

struct TNFManifestoEncontrado {
    int numero = 0;
    QString serie;
    int empresa = 0;
    int parceiro = 0;
    QString cliente;
};

// "&Novo": series "3", the server's date and time as launch, the company and employee given.
TNFManifesto NovaNotaManifesto(int empresa, int funcionario);
// The sale type: false (nothing changed) once the invoice has items.
bool DefinirTipoVendaManifesto(TNFManifesto &n, bool interestadual);
// The item of the product and packaging typed (their unit and multiplier read), replacing the
// row of the same product and packaging. Refuses "Informe o Produto!", "Informe a Quantidade!"
// (a whole quantity above 0) and "Informe o valor!" (a value above 0), changing nothing.
void AdicionarItemManifesto(TNFManifesto &n, int produto, int embalagem, const QString &quantidade, const QString &valorUnitario);
bool RemoverItemManifesto(TNFManifesto &n, int produto, int embalagem);
// Totals and ICMS by each item's tax group (estgtcode within the state, estgtcodi to others):
// exempt, reduced base, pauta x quantity or full base; the packaging's weights x quantity.
void RecalcularManifesto(TNFManifesto &n);
// Recalculates and stores header, items and the "IM" history row in one transaction; returns
// the invoice code. Refuses "Nota já cadastrada." (same number, series, party and company),
// "Informe o número da nota."; a failure rolls everything back and is raised (the invoice
// typed stays as it was, for another try).
int GravarManifesto(TNFManifesto &n);
// Header, items and history rows in one transaction, or nothing ("Ocorreu erro ao tentar
// excluir nota." with the cause).
void ExcluirManifesto(int empresa, int numero, const QString &serie, int parceiro);
TNFManifesto LerManifesto(int empresa, int numero, const QString &serie, int parceiro);
// The company's manifest invoices (parties 1 and 2, exit operations) whose number starts with
// the text typed.
QList<TNFManifestoEncontrado> PesquisarManifestos(int empresa, const QString &numero);
// Warnings of the dates (empty: none): emission after the launch date, exit before the
// emission or after the launch date.
QString AvisoDatasManifesto(const TNFManifesto &n);

// The product list of the item panel ("like :0" on the code): code, description (segment,
// brand and packaging), packaging and reference.
QString SqlListaProdutosManifesto();
// The description of a product in one of its packagings: segment, brand and the packaging's
// sub-segment, the product's name when it has none of them.
QString DescricaoProdutoManifesto(int produto, int embalagem);
// The product of a typed text: the code itself when a product has it, else the product whose
// reference it is; 0 when none.
int ProdutoDoTextoManifesto(const QString &texto);
// The search dialog's list of the company's manifest invoices ("like :0" on the number, the
// company bound after): number, series, company, party and its name.
QString SqlBuscaManifestos();
