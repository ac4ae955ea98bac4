#pragma once
// The invoice query of "Consultar Nota Fiscal", headless: the statement built from the
// filters with every value bound (texts of LIKE escaped, codes, numbers and dates checked
// before any SQL, companies limited to those the user may access), one row per invoice
// however many of its items match, the return invoices listed ("Nf(s) de Referência") for the
// listed invoices only; and the totals read from the result itself.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;

struct TFiltrosConsultaNF {
    QString empresas;              // as typed: one code or a comma list
    int natureza = 1;              // 0 "Entrada", 1 "Saída", 2 "Todas"
    int tipoData = 0;              // 0 launch, 1 issue, 2 exit
    QDate de, ate;
    bool qualquerData = false;
    int comparacaoValor = 0;       // 0 at least, 1 below, 2 between
    QString valor1, valor2;
    int mostrar = 0;               // 0 not cancelled, 1 cancelled, 2 all
    QString carregamento, numero, serie, parceiro, operacoes, tiposOperacao, especie, grupoCliente, areaVenda, pedido, rca, rcaAlt,
        produto, embalagem, lote, devolNumero, devolSerie, cobranca, plano, cfop, transportadora, fornecedor;
    int tipoFornecedor = 0;        // 0 principal, 1 alternative
    QString instituicao, investidor;   // "Todos" or empty: any
    int situacaoReceita = 0;       // 0..7, as the combo
    int statusOperacoes = 0;       // 0..6, as the combo
    int nfDevolvida = 0;           // 0 all, 1 yes, 2 no
    int comparacaoNotas = 0;
    QString nota1, nota2;
    int comboUF = 0;               // 0 all, 1 equal, 2 different
    QString uf;
    int ordem = 0;                 // 0 launch, 1 issue, 2 exit, 3 party, 4 loading
    bool crescente = true;
};

// The statement; raises (in the system's words) for a code or number with letters, a date
// range without dates, or a company the user (the employee party) may not access.
TFiltroSQL MontarConsultaNF(const TFiltrosConsultaNF &f, int funcionario);

struct TTotaisConsultaNF {
    int notas = 0;
    Decimal valorProdutos, isento, outros, valorTotal, liquido;
    // "Numero de Notas: <n>   Valor Venda (Produtos): <x>   Valor Total: <y>"
    QString texto() const;
};
// From the rows of the result (each invoice once).
TTotaisConsultaNF TotalizarConsultaNF(TDataSet &resultado);

// "&Salvar como": a new order with the invoice's items (f_nf_salvar_como); the order code (0
// when none was made) and the function's text.
struct TResultadoSalvarComo {
    int pedido = 0;
    QString mensagem;
};
TResultadoSalvarComo SalvarNotaComoPedido(int nfcod, int funcionario);
