#pragma once
// The print list of the label printing window, without the window: one row per product and
// packaging with its copies, whether the layout's view holds the product, and the requests
// handed to the label engine: one per product, with the copies of all its packagings.
#include "registers/products/labels/DMEtiqueta.h"

#include <QList>
#include <QString>

struct LinhaImpressaoEtiqueta {
    int procod = 0;
    int uvecod = 0;
    int qtde = 0;
    bool presente = false;   // the layout's view returns the product (drawn green, else red)
    QString proref, uvecodbar, prodes;
};

class TListaImpressaoEtiqueta {
public:
    // The layout of the current company (0 when none); remembers its view for "presente".
    void DefinirLayout(int layout, int empresa);
    int layout() const { return m_layout; }

    // The entry line's checks, in the window's order, each raising the warning; then the row
    // of the product and packaging is replaced (its quantity) or appended.
    void IncluirItem(const QString &produto, const QString &embalagem, const QString &quantidade);
    void Excluir(int indice) { m_linhas.removeAt(indice); }
    const QList<LinhaImpressaoEtiqueta> &linhas() const { return m_linhas; }

    // "Selecione um Layout de Etiqueta" / "Informe os produtos que serão impressos." before
    // anything is sent; then the requests in list order, one per product.
    QList<TZebraItem> Pedidos() const;

    // The pause between printed rows: "Intervalo" in whole seconds, 1 when it is not a number.
    static int IntervaloMs(const QString &texto);

private:
    int m_layout = 0;
    QString m_view;   // checked identifier of the layout's view, empty when it has none
    QList<LinhaImpressaoEtiqueta> m_linhas;
};
