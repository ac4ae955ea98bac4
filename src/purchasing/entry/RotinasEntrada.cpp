/*
 * Ties text keys to the goods-entry windows through RegistrarRotina, and binds three actions on an
 * entry invoice to keys through DefinirAcaoEntrada. Each action is a lambda that receives the
 * invoice code when it runs.
 */
#include "purchasing/entry/RotinasEntrada.h"

#include "purchasing/entry/FormAtuEntr.h"
#include "purchasing/entry/FormAutRec.h"
#include "purchasing/entry/FormEntrCega.h"
#include "purchasing/entry/FormEntrLote.h"
#include "purchasing/entry/ExclusaoEntrada.h"
#include "purchasing/entry/FormDevFornCar.h"
#include "purchasing/entry/FormManNFEnt.h"
#include "purchasing/entry/FormNF.h"
#include "purchasing/entry/FormNFPedCompra.h"
#include "purchasing/entry/ImpressaoNotaEntrada.h"
#include "purchasing/entry/FormSugestaoPreco.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasEntrada()
{
    RegistrarRotina<TFormNF>(QStringLiteral("formnf"));
    RegistrarRotina<TFormAutRec>(QStringLiteral("formautrec"));
    RegistrarRotina<TFormEntrCega>(QStringLiteral("formentrcega"));
    RegistrarRotina<TFormSugestao_Preco>(QStringLiteral("formsugestao_preco"));
    RegistrarRotina<TFormEntrLote>(QStringLiteral("formentrlote"));
    RegistrarRotina<TFormAtuEntr>(QStringLiteral("formatuentr"));
    // The lambdas capture nothing, so they hold no reference to this function once it has
    // returned.
    DefinirAcaoEntrada(QStringLiteral("imprimir"), [](int nfcod) { ImprimirNotaEntrada(nfcod); });
    DefinirAcaoEntrada(QStringLiteral("atualizar"), [](int nfcod) { AtualizarNotaEntrada(nfcod); });
    RegistrarRotina<TFormDevFornCar>(QStringLiteral("formdevforncar"));
    // Unlike the other window keys here, this one is not the class name in lower case, so a search
    // for the class name misses it.
    RegistrarRotina<TFormManNFEnt>(QStringLiteral("formmannf"));
    RegistrarRotina<TFormNFPedCompra>(QStringLiteral("formnfpedcompra"));
    // The deletion also takes the panel title of TFormNF.
    DefinirAcaoEntrada(QStringLiteral("excluir"), [](int nfcod) { ExcluirNotaEntradaComMensagens(nfcod, TFormNF::TituloPainel); });
}
