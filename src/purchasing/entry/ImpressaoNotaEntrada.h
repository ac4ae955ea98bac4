#pragma once
// The saved entry invoice on paper ("&Imprimir" of the entry window): on a dot-matrix printer
// as the company's draft invoice, or as a drawn A4 page (company, party, items, instalments,
// other documents) in the print preview; and the entry window's link to the entry update
// ("A&tualizar NF").
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TPaginaDesenhada;

struct TNotaEntradaImpressa {
    int Codigo = 0, Numero = 0;
    QString Serie, Operacao, TipoFrete, Lancou, Data;
    QDate Emissao, Saida;
    // the company's lines ("Trevalin1" to 4) and the party's
    QString Trevalin1, Trevalin2, Trevalin3, Trevalin4;
    QString EntRazao, EntFantasia, EntCNPJ, EntIE, EntRua, EntBai, EntMun, EntFone, EntFax;
    Decimal VlProdutos, BCICMS, VlICMS, BCST, VlST, Frete, Seguro, Desconto, IPI, Outras, Total;
    struct Item {
        int Produto = 0;
        QString Descricao, Embalagem;
        Decimal Qtde, Unitario, Valor, IPI;
        int CFOP = 0;
    };
    QList<Item> Itens;
    struct Parcela {
        int Numero = 0;
        QDate Vencimento;
        Decimal Valor;
        QString Cobranca;
    };
    QList<Parcela> Parcelas;
    struct Documento {
        int Numero = 0;
        QString Serie, Fornecedor;
        Decimal Valor;
    };
    QList<Documento> Documentos;
};

// The entry invoice of the company (not deleted); Codigo 0 when there is none.
TNotaEntradaImpressa LerNotaEntradaImpressa(int nfcod);
void DesenharNotaEntrada(TPaginaDesenhada &pagina, const TNotaEntradaImpressa &nota);

// The dot-matrix path: the company's draft layout to the printer port (PortaArquivo for the
// desktop file). "Não existe nada a ser impresso." when the invoice is gone; false then.
bool ImprimirNotaEntradaMatricial(int nfcod, const QString &impressora);
// "&Imprimir": the printer type, then the dot-matrix path or the drawn page.
void ImprimirNotaEntrada(int nfcod);
// "A&tualizar NF": "Selecione uma NFe." without an invoice; a pending one opens the update
// window on its supplier after a question; an updated one: "NFe já atualizada anteriormente.".
void AtualizarNotaEntrada(int nfcod);
