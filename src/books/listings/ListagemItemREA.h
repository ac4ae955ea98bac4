#pragma once
// Outgoing invoice items summed by month of issue, CFOP and the tax ordinance item the
// item falls under (CFOPs 5201, 5202, 6201 and 6202 never listed; only invoices whose party
// has a municipality: a customer's delivery one, any other party's own):
// - "Registro de Saídas por Item da Portaria e por CFOP": ICMS base and the ICMS at the
//   item's special rate ("ICMS (Tare)"), outputs of every type but "AJ";
// - "REA - POR ITEM E CFOP": the item value and its tax at the special rate ("ICMS (REA)"),
//   sales (not "AJ" nor "DF") under "D E B I T O", customer returns ("DC" entries) under
//   "C R E D I T O", each with its total, and the net of both; only products with a stock row.
// Each row's sums are rounded to the cent as printed (half to even in the REA), and the totals
// add the rows.
#include "books/listings/ListagemFiscal.h"

#include <QList>

struct TLinhaItemPortaria {
    int ano = 0, mes = 0, cfop = 0;
    QString item;
    Decimal base, imposto;
};

class TListagemItemPortaria : public TListagemFiscal {
public:
    QDate inicio, fim;
    QString especie;

    QString arquivo() const override;
    void ler() override;
    void escreverCabecalho(TPaginacaoListagem &p) override;
    void escreverCorpo(TPaginacaoListagem &p) override;

    QList<TLinhaItemPortaria> linhas;
    Decimal totalBase, totalImposto;
};

class TListagemREA : public TListagemFiscal {
public:
    QDate inicio, fim;
    QString especie = QStringLiteral("NF");

    QString arquivo() const override;
    int linhasPagina() const override { return 81; }
    void ler() override;
    void escreverCabecalho(TPaginacaoListagem &p) override;
    void escreverCorpo(TPaginacaoListagem &p) override;

    QList<TLinhaItemPortaria> debito, credito;
    Decimal baseDebito, impostoDebito, baseCredito, impostoCredito;
    Decimal baseLiquida() const { return baseDebito - baseCredito; }
    Decimal impostoLiquido() const { return impostoDebito - impostoCredito; }

private:
    bool m_credito = false;
};

// "LFListaItem" + start + "ate" + end + ".txt" (its own name: the by-CFOP file is not replaced).
QString ArquivoListaItem(const QDate &inicio, const QDate &fim);
// "LF_REA_" + start + "ate" + end + ".txt".
QString ArquivoREA(const QDate &inicio, const QDate &fim);
