#pragma once
// The printed catalogue ("Sugestão de Cadastro" / "Tabela de Preço") drawn on A4 in
// centimetres: a header with the logo, the company's town and date, the title, the page and
// the book, then the marked rows grouped by brand and subcategory (both headers repeated on
// a new page), and the totals.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

class TPaginaDesenhada;

struct TLinhaCatalogo {
    QString marca;          // brand description (grouping)
    QString subcategoria;   // subcategory description (grouping)
    QString codigoBarras;
    QString descricao;
    QString referencia;
    int multiplicador = 0;
    Decimal precoUnitario;
    Decimal precoEmbalagem;
};

struct TCabecalhoCatalogo {
    QString municipio;
    QDate data;
    QString titulo;
    int livro = 0;
    QString livroDescricao;
    QString logo;           // image file; missing: no picture
};

// The page limit of the catalogue (cm): any text from here on starts a new page.
inline constexpr double kLimiteCatalogo = 30.0;

// "<town>, dd de <month> de yyyy".
QString DataExtensoCatalogo(const QString &municipio, const QDate &data);

// Draws the catalogue; returns the rows printed.
int DesenharCatalogo(TPaginaDesenhada &p, const TCabecalhoCatalogo &cabecalho, const std::vector<TLinhaCatalogo> &linhas);
