#pragma once
// The average sale price of every product per fiscal operation over a period of issue dates,
// headless: one grouped, bound statement over the invoice items of every company (each item
// once, under its own packaging of the invoicing company), the rows the grid shows and their
// totals summed from exactly those rows. A group whose quantity sums to 0 has no average.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTextDocument;
class TParametrosRAV;

// The typed filters, as the window's edits hold them (codes as typed, blank: no filter).
struct TEntradaPrecoMedioVenda {
    QDate de, ate;
    QString produto, embalagem;
    QString fornecedor, fornecedorAlternativo;
    QString departamento, secao, categoria, subcategoria, segmento;
    int ordem = 0;               // "Codigo", "Descrição", "Operação", "tipo de Operação", "Qtde", "Valor", "Média"
    bool crescente = true;
};

// The filters checked: every code a whole number or absent.
struct TFiltrosPrecoMedioVenda {
    QDate de, ate;
    std::optional<int> produto, embalagem;
    std::optional<int> fornecedor, fornecedorAlternativo;
    std::optional<int> departamento, secao, categoria, subcategoria, segmento;
    int ordem = 0;
    bool crescente = true;
};

struct TLinhaPrecoMedioVenda {
    int produto = 0;
    QString descricao;
    int operacao = 0;
    QString operacaoDes;
    QString tipoOperacao;
    Decimal qtde, valor;
    std::optional<Decimal> media;   // none when the quantity sums to 0
};

struct TTotaisPrecoMedioVenda {
    Decimal qtde, valor;
    std::optional<Decimal> media;
};

QStringList OrdensPrecoMedioVenda();

// Checks the typed codes before any statement runs: a code that is not a whole number is
// refused (Excecao) in the system's words, naming the filter.
TFiltrosPrecoMedioVenda ConferirFiltrosPrecoMedioVenda(const TEntradaPrecoMedioVenda &e);

// The grouped statement: columns nfopnfcod, opnfdes, opnftopnfcod, nfipprocod, prodes, qtde,
// valor, media (null when the quantity sums to 0).
TFiltroSQL SQLPrecoMedioVenda(const TFiltrosPrecoMedioVenda &f);
QList<TLinhaPrecoMedioVenda> LerPrecoMedioVenda(const TFiltrosPrecoMedioVenda &f);
TTotaisPrecoMedioVenda TotaisPrecoMedioVenda(const QList<TLinhaPrecoMedioVenda> &linhas);

// "Totais             Qtde: ...             Valor: ...             Média: ...".
QString TextoTotaisPrecoMedioVenda(const TTotaisPrecoMedioVenda &t);
// The values of the print's parameters "qtde" ("#,##0"), "valor" and "media" ("#,##0.00").
QStringList ParametrosTotaisPrecoMedioVenda(const TTotaisPrecoMedioVenda &t);
// A plain number as the grid shows it ("12,5"); an average: "#,##0.00", blank when none.
QString TextoQtdePrecoMedioVenda(const Decimal &qtde);
QString TextoMediaPrecoMedioVenda(const std::optional<Decimal> &media);

// The printed page "PrecoMedio": the rows the window hands over while it prints (ImprimirRAV
// draws at once) with the parameters Data, qtde, valor and media.
class TImpressaoPrecoMedioVenda {
public:
    explicit TImpressaoPrecoMedioVenda(const QList<TLinhaPrecoMedioVenda> &linhas);
    ~TImpressaoPrecoMedioVenda();
    TImpressaoPrecoMedioVenda(const TImpressaoPrecoMedioVenda &) = delete;
    TImpressaoPrecoMedioVenda &operator=(const TImpressaoPrecoMedioVenda &) = delete;
};
std::unique_ptr<QTextDocument> DocumentoPrecoMedioVenda(const TParametrosRAV &p);
void RegistrarRelatorioPrecoMedioVenda();
