#pragma once
// Basic-basket kits: a kit is a product (application 'CB') whose items are products of
// application 'RE' with quantities (cbi). A new kit takes its classification, NCM, brand,
// stock row, principal packaging and principal supplier from the company's defaults (confcb)
// and is written by the product-record service; the kit, its rows and its items are saved
// in one transaction.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct ItemCesta {
    int procod = 0;
    Decimal qtde;
};

struct CestaBasica {
    int procod = 0;   // 0: a new kit
    QString prodes;
    QList<ItemCesta> itens;
};

namespace ServicoCesta {

// The quantity typed for an item: a whole number other than 0, else "Informe a Qtde que
// compoe o produto".
Decimal LerQuantidade(const QString &texto);
// Whether the product may be an item (a resale product of the company with a brand and a
// principal packaging); its description, "" when it may not.
QString DescricaoItem(int procod);
CestaBasica Abrir(int procod);
// Registers a new kit product without items from the company's defaults, in the caller's
// transaction; answers its code. Refuses a company whose defaults are missing.
int CadastrarProdutoCesta(const QString &descricao);
void Salvar(CestaBasica &cesta);

} // namespace ServicoCesta
