#pragma once
// Direct mail: the customers chosen by birthday, place, seller, branch, group and last
// purchase, and their address labels on a sheet of a general label layout (confgetiq). Every
// typed value is bound; none enters the statement's text.
#include "framework/db/FiltroSQL.h"
#include "registers/products/labels/FrmConfGEtiqFolha.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TFiltroMalaDireta {
    int vendedorAlternativo = 0;   // a seller of the customer's further sellers (clirca)
    int diaAniversario = 0;        // 1-31; 0: any day
    int mesAniversario = 0;        // 1-12; 0: any month
    int vendedor = 0;              // main seller
    int municipio = 0;
    QString uf;                    // empty: any state
    bool enderecoEntrega = false;  // the municipality of the delivery address, else the register's
    int cliente = 0, areaVenda = 0, grupo = 0, localidade = 0, ramo = 0;
    bool qualquerData = true;      // off: the last purchase between compraDe and compraAte
    QDate compraDe, compraAte;
    enum Ordem { Codigo, Razao, DataUltimaCompra, Municipio, UF } ordem = Codigo;
    bool decrescente = false;
};

// The fields of the direct-mail list in order, each with its display label.
const QList<QPair<QString, QString>> &CamposMalaDireta();

// The list's statement.
TFiltroSQL SQLMalaDireta(const TFiltroMalaDireta &filtro);

// ---- labels
struct TEnderecoEtiqueta {
    QString nome, fantasia, rua, bairro, municipio, uf, cep;
};

// The five lines of a label, each fitted to the characters of a line (padded or cut).
QStringList LinhasEtiquetaMalaDireta(const TEnderecoEtiqueta &endereco, int caracteres);

// A label's place on the sheet, counted from 0.
struct TPosicaoEtiqueta {
    int linha = 0, coluna = 0;
    bool operator==(const TPosicaoEtiqueta &o) const { return linha == o.linha && coluna == o.coluna; }
};

// Where each label went: its page (from 1) and place.
struct TEtiquetaImpressa {
    int pagina = 1;
    TPosicaoEtiqueta posicao;
};

// The places of that many labels from the starting place, row by row, a new sheet when one
// is full (never an empty sheet after the last label), and the next free place. Raises when
// the layout has no label rows or columns, or the starting place is off the sheet.
QList<TEtiquetaImpressa> DistribuirEtiquetas(const TLayoutGeralEtiqueta &layout, int quantidade, TPosicaoEtiqueta inicio,
                                             TPosicaoEtiqueta &proxima);

// Draws the labels at the places DistribuirEtiquetas gives them, starting the sheets.
void DesenharEtiquetasMalaDireta(TPaginaDesenhada &pagina, const TLayoutGeralEtiqueta &layout, const QList<TEnderecoEtiqueta> &enderecos,
                                 TPosicaoEtiqueta inicio);

// The layout of the company's direct mail (conf.conflay_etiq_maladireta), 0 when none.
int LayoutMalaDiretaEmpresa(int empresa);
// Keeps the layout as the company's direct-mail layout.
void GravarLayoutMalaDiretaEmpresa(int empresa, int layout);
