/*
 * Ties the logistics window classes to the text keys they are asked for by, and hands the sales
 * side functions it can call to print loadings as text and to ask about or close the shared
 * loading. The sales headers included here declare those hooks, and the lambdas carry the calls
 * back into logistics code. No window, printing or shared loading is touched by the lambdas while
 * registering: their bodies run only when the hooks are called later.
 */
#include "logistics/RotinasLogistica.h"

#include "logistics/conference/FormConfCega.h"
#include "logistics/conference/FormConfirmSepPV.h"
#include "logistics/conference/FormDivCar.h"
#include "logistics/conference/FormLancConfCega.h"
#include "logistics/conference/FormTrocaItem.h"
#include "logistics/fleet/FormCategFrota.h"
#include "logistics/fleet/FormComissRegiao.h"
#include "logistics/fleet/FormComissViagem.h"
#include "logistics/fleet/FormConferente.h"
#include "logistics/fleet/FormPortaria.h"
#include "logistics/fleet/FormPortariaOcorr.h"
#include "logistics/fleet/FormServico.h"
#include "logistics/fleet/FormServicoDePortaria.h"
#include "logistics/fleet/FormTipoServico.h"
#include "logistics/fleet/FormVeiculos.h"
#include "logistics/loadings/ExclusaoCarregamento.h"
#include "logistics/loadings/FormAdmCarreg.h"
#include "logistics/loadings/FormCar.h"
#include "logistics/loadings/FormCarPV.h"
#include "logistics/loadings/FormCarNf.h"
#include "logistics/loadings/FormCtrlTranspNF.h"
#include "logistics/loadings/FormExped.h"
#include "logistics/loadings/FormManVolumePedido.h"
#include "logistics/loadings/FormRetPedCar.h"
#include "logistics/maps/FormImprMapaColeta.h"
#include "logistics/maps/FormImprMapaNF.h"
#include "logistics/maps/FormLCar.h"
#include "logistics/maps/FormMapPed.h"
#include "logistics/maps/FormReImprMapa.h"
#include "logistics/maps/FormRelFechCarga.h"
#include "logistics/maps/RomaneioTexto.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "sales/invoicing/CarregamentoAbertoVendas.h"
#include "sales/invoicing/RomaneiosFaturamento.h"
#include "logistics/loadings/FormRetNFCar.h"
#include "logistics/loadings/FormTranspPedido.h"
#include "shell/RegistroRotinas.h"

// The body is a flat list of registrations with no condition and no result, so it must run before
// anything looks up one of these keys or uses one of the two hooks.
void RegistrarRotinasLogistica()
{
    // The class is checked when building, since it is a template argument, but the key is plain
    // text: a spelling that differs from the one asked for elsewhere goes unnoticed by the
    // compiler.
    RegistrarRotina<TFormVeiculos>(QStringLiteral("formvei"));
    RegistrarRotina<TFormCategFrota>(QStringLiteral("formcategfrota"));
    RegistrarRotina<TFormComissRegiao>(QStringLiteral("formcomissregiao"));
    RegistrarRotina<TFormComissViagem>(QStringLiteral("formcomissviagem"));
    RegistrarRotina<TFormConferente>(QStringLiteral("formconferente"));
    RegistrarRotina<TFormCar>(QStringLiteral("formcar"));
    RegistrarRotina<TFormCarPV>(QStringLiteral("formcarpv"));
    RegistrarRotina<TFormRetPedCar>(QStringLiteral("formretpedcar"));
    // The exclusions have no key in this list; their own function registers them, so a change to
    // them is made there.
    RegistrarExclusoesCarregamento();
    RegistrarRotina<TFormExped>(QStringLiteral("formexped"));
    RegistrarRotina<TFormPortaria>(QStringLiteral("formportaria"));
    RegistrarRotina<TFormPortariaOcorr>(QStringLiteral("formportariaocorr"));
    RegistrarRotina<TFormServicoDePortaria>(QStringLiteral("formservicodeportaria"));
    RegistrarRotina<TFormTipoServico>(QStringLiteral("formtiposervico"));
    RegistrarRotina<TFormServico>(QStringLiteral("formservico"));
    RegistrarRotina<TFormConfirmSepPV>(QStringLiteral("formconfirmseppv"));
    RegistrarRotina<TFormDivPV>(QStringLiteral("formdivpedido"));
    RegistrarRotina<TFormConfCega>(QStringLiteral("formconfcega"));
    RegistrarRotina<TFormLancConfCega>(QStringLiteral("formlancconfcega"));
    RegistrarRotina<TFormDivCar>(QStringLiteral("formdivcarregamento"));
    RegistrarRotina<TFormTrocaItem>(QStringLiteral("formtrocaitem"));
    RegistrarRotina<TFormRelFechCarga>(QStringLiteral("formrelfechcarga"));
    RegistrarRotina<TFormMapPed>(QStringLiteral("formmapped"));
    // The same class serves two keys, "formmapped" and "formremapped", so a change to TFormMapPed
    // reaches both entries.
    RegistrarRotina<TFormMapPed>(QStringLiteral("formremapped"));
    RegistrarRotina<TFormImprMapaNF>(QStringLiteral("formimprmapanf"));
    RegistrarRotina<TFormReImprMapa>(QStringLiteral("formreimprmapa"));
    RegistrarRotina<TFormImprMapaColeta>(QStringLiteral("formimprmapacoleta"));
    RegistrarRotina<TFormLCar>(QStringLiteral("formlcar"));
    // The flag picks the routine and both receive the same loadings and port. The lambda captures
    // nothing, so it depends on no object that could be gone when the sales side calls it.
    DefinirImpressaoRomaneiosTexto([](const QList<int> &carregamentos, const QString &porta, bool simples) {
        if (simples)
            ImprimirRomaneioSimples(carregamentos, porta);
        else
            ImprimirRomaneioDetalhado(carregamentos, porta);
    });
    // order invoicing asks before closing while the shared loading shows one, and closes it
    DefinirCarregamentoAbertoVendas({[] { return DMVenCarregamento().MostraCarregamento(); }, [] { DMVenCarregamento().Fechar(); }});
    RegistrarRotina<TFormCarNf>(QStringLiteral("formcarnf"));
    RegistrarRotina<TFormAdmCarreg>(QStringLiteral("formadmcarreg"));
    RegistrarRotina<TFormRetNFCar>(QStringLiteral("formretnfcar"));
    RegistrarRotina<TFormCtrlTranspNF>(QStringLiteral("formctrltranspnf"));
    RegistrarRotina<TFormManVolumePedido>(QStringLiteral("formmanvolumepedido"));
    RegistrarRotina<TFormTranspPedido>(QStringLiteral("formtransppedido"));
}
