#pragma once
// What the counter order's F7, F8 and F9 tabs show, without the window: the seller's flexible
// debit/credit (f_calc_debcred), the customer's open receivables with delay and interest
// (f_calc_juros) and his figures, and his purchases with the items of each invoice.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

struct TDebitoCreditoVendedor {
    bool usa = false;               // rcausadebcred "S"
    QDate definicao;                // rca_d_debcred
    Decimal limiteEspecial;         // rcadclimite
    // "Pedido", "Faturado", "Devolvido": table value, sale value, R$ and % debit/credit
    Decimal pedido[4], faturado[4], devolvido[4];
    Decimal saldo;                  // dc_saldo
};
// The seller's row (nothing for a seller below 1).
TDebitoCreditoVendedor DebitoCreditoVendedorBalcao(int empresa, int vendedor);

struct TLinhaExtratoBalcao {
    QDate lancamento, vencimento;
    QString status, tipoDocumento;  // docsta, tctdoc
    Decimal valor;
    int diasAtraso = 0;             // today - due date when positive
    Decimal juros, montante;        // f_calc_juros "J" and "M"
    int banco = 0;
    QString agencia, conta;
};
struct TResumoClienteBalcao {
    QDate primeiraCompra, ultimaCompra;   // clidpcomp, cliducomp
    Decimal maiorCompra;                  // largest nfvl of his invoices of sale ("VE") not excluded
    int maiorAtraso = 0;                  // largest days between due date and payment
    Decimal totalVencido;                 // unpaid documents due up to today
    bool bloqueado = false;
    QString observacaoBloqueio;
};
class TConsulta;
// One title of a statement query (docdlan, docdvenc, docsta, tctdoc, docv, atraso, juros,
// montante, docbancod, docag, doccc).
TLinhaExtratoBalcao LinhaExtratoBalcao(const TConsulta &q);
// F8: the open receivables (docsta "LA", "DD", "DR", "RE", "EP", "PT") by due date.
std::vector<TLinhaExtratoBalcao> ExtratoFinanceiroClienteBalcao(int cliente);
TResumoClienteBalcao ResumoFinanceiroClienteBalcao(int cliente);

struct TCompraClienteBalcao {
    int nota = 0;
    int empresa = 0;
    QDate emissao;
    int numero = 0;
    QString serie;
    Decimal valor;
    QString status;
    int operacao = 0;
    QString operacaoDescricao, operacaoTipo;
};
struct TItemCompraBalcao {
    int produto = 0;
    QString descricao, unidade;
    Decimal quantidade, unitario, valor;   // unitario = valor / quantidade
};
// F9: his invoices, newest first; the items of one of them.
std::vector<TCompraClienteBalcao> HistoricoComprasClienteBalcao(int cliente);
std::vector<TItemCompraBalcao> ItensCompraClienteBalcao(int nota);

// F11: the product's photo file; an unknown product ("Não foi possível encontrar informações
// sobre o produto código:") or one without a file name ("O produto n não arquivo de imagem
// cadastrado") raises.
QString ArquivoFotoProduto(int produto);
