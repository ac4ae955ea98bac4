#pragma once
// The average price of products bought or sold in a period, headless: one row per product and
// packaging of the logged company's invoice items (quantity in packages, value, value per base
// unit, gross weight) and the totals of exactly those rows (quantity in base units). One bound,
// grouped statement; the totals are summed from its rows, so they always match the grid.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QTextDocument;
class TParametrosRAV;

struct TFiltrosPrecoMedio {
    int empresa = 0;
    bool saida = false;          // "Natureza": "Entrada" / "Saída"
    int operacoes = 0;           // "GC e C", "GC e G", "G e C", "G", "GC", "C"; -1: no condition
    int tipoData = 0;            // "Dt. Lançamento", "Dt. Emissão", "Dt. Saída"
    bool qualquerData = false;
    QDate de, ate;
    int comparacaoUF = 0;        // "Todas", "Igual", "Diferente"; -1: no condition
    QString uf;
    int departamento = 0, secao = 0, categoria = 0, subcategoria = 0, segmento = 0;
    int produto = 0, embalagem = 0;
    int fornecedor = 0, fornecedorAlternativo = 0;
    int ordem = 0;               // "Codigo", "Descrição", "Qtde", "Valor", "Média"; -1: none
    bool crescente = true;
};

struct TLinhaPrecoMedio {
    int produto = 0;
    int embalagem = 0;
    QString descricao;
    Decimal qtde, valor, media, peso, qtdeBase;
};

struct TTotaisPrecoMedio {
    Decimal qtde;    // base units
    Decimal valor, media, peso;
};

struct TResultadoPrecoMedio {
    QList<TLinhaPrecoMedio> linhas;
    TTotaisPrecoMedio totais;
};

QStringList OperacoesPrecoMedio();
QStringList OrdensPrecoMedio();
QStringList TiposDataPrecoMedio();

// The grouped statement: columns nfipprocod, nfipuvessegcod, prodes, qtde, valor, media, peso,
// qtdebase.
TFiltroSQL SQLPrecoMedio(const TFiltrosPrecoMedio &f);
// Runs the statement and sums its rows (average 0 when the base quantity is 0).
TResultadoPrecoMedio LerPrecoMedio(const TFiltrosPrecoMedio &f);
TTotaisPrecoMedio TotaisPrecoMedio(const QList<TLinhaPrecoMedio> &linhas);
// Called after the rows are read, before the totals (tests).
void DefinirGanchoPrecoMedio(std::function<void()> gancho);

// "Totais             Qtde: ... Valor: ... Média: ... Peso: ...".
QString TextoTotaisPrecoMedio(const TTotaisPrecoMedio &t);
// "De Qualquer Data", or "De: dd/MM/yyyy até dd/MM/yyyy".
QString TextoDataFiltroPrecoMedio(bool qualquerData, const QDate &de, const QDate &ate);

// The printed list "RelNFI": the rows the window hands over while it prints (ImprimirRAV runs
// the drawer at once) and the pairs Data, DataFiltro, qtde, valor, media, peso.
class TImpressaoPrecoMedio {
public:
    explicit TImpressaoPrecoMedio(const QList<TLinhaPrecoMedio> &linhas);
    ~TImpressaoPrecoMedio();
};
std::unique_ptr<QTextDocument> DocumentoRelNFI(const TParametrosRAV &p);
void RegistrarRelatorioRelNFI();
