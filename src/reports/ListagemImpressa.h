#pragma once
// The printed listing of "Visualizar Impressão" on A4, positions in centimetres: per page
// the title (bold, 80 characters) with the city and date ending at the right margin,
// "Pagina: 0001", a rule and the column titles (label without accents, in capitals, cut to
// the column's characters); 66 rows a page in size 8, each cell cut to its column; at the
// end a rule, "Total de registros: N" and a rule. Columns start at 0.3 cm and 2 cm after
// the end of the previous one; when a column would start beyond 15 cm the listing turns to
// landscape, and what still does not fit is named on the header ("Colunas não impressas: ...").
#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

class TPaginaDesenhada;

struct TColunaListagem {
    QString titulo;       // the field's label
    int caracteres = 1;   // the field's display width + 2
};

struct TDisposicaoListagem {
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QList<double> x;        // the start of each printed column
    QStringList titulos;    // each printed column's title as printed
    QStringList omitidas;   // labels of the columns left out
    double margemDireita = 20;   // where the city and date end
};

// The layout of the columns (portrait when they all start by 15 cm, else landscape).
TDisposicaoListagem DisporColunasListagem(const QList<TColunaListagem> &colunas);

struct TListagemImpressa {
    QString titulo;
    QString cidadeData;   // "Cidade, 05 de março de 2024"
    QList<TColunaListagem> colunas;
    int linhas = 0;
    std::function<QString(int linha, int coluna)> valor;
};

inline constexpr int LinhasPorPaginaListagem = 66;

// Draws the pages (the page object's device already in the layout's orientation).
void DesenharListagem(TPaginaDesenhada &pagina, const TListagemImpressa &listagem, const TDisposicaoListagem &disposicao);
