/*
 * Registers the commercial screens with the shell: each form class is tied to a text key through
 * RegistrarRotina, and a few modules add their own entries through functions they export.
 * Everything happens in one function that takes no arguments, returns nothing and holds no state
 * of its own. Apart from two forms, the key is the class name in lower case without its leading T.
 * A new screen needs both its header here and a line in that function.
 */
#include "commercial/RotinasComercial.h"
#include "commercial/commissions/CategoriasComissao.h"
#include "commercial/commissions/FormCRCE.h"
#include "commercial/commissions/FormCRTC.h"
#include "commercial/commissions/FormReCalcCom.h"
#include "commercial/commissions/FormRelComissao.h"
#include "commercial/commissions/FrmVendasRCA.h"
#include "commercial/commissions/RelatorioComissao.h"
#include "commercial/goals/FormMeta.h"
#include "commercial/listings/FrmRelCliCompPro.h"
#include "commercial/listings/FrmRelCliQtdeAnimais.h"
#include "commercial/listings/VendasClientesProdutos.h"
#include "commercial/goals/FormMetaAtac.h"
#include "commercial/listings/FrmRelPrecMedio.h"
#include "commercial/listings/FrmRelRefCli.h"
#include "commercial/listings/FrmRelMetaFat.h"
#include "commercial/mailing/CarteiraClientes.h"
#include "commercial/mailing/FrmExportCart.h"
#include "commercial/mailing/FrmMalaDireta.h"
#include "commercial/monthly/FormMetaRcaDistri.h"
#include "commercial/portfolio/FormAdmCarteira.h"
#include "commercial/portfolio/FormAdmProspect.h"
#include "commercial/quotas/FrmCota_Venda.h"
#include "commercial/representatives/FormRCAMv.h"
#include "commercial/representatives/FormRCAPro.h"
#include "commercial/restrictions/FormGCE.h"
#include "commercial/restrictions/FormRestrVenda.h"
#include "commercial/standing/FormMetaParceiro.h"
#include "commercial/verba/FormContratoVerba.h"
#include "commercial/verba/FormRelContratoVerba.h"
#include "commercial/verba/FormUtilizacaoVerba.h"
#include "commercial/visits/FrmManVisitas.h"
#include "commercial/visits/FrmReagVisitas.h"
#include "commercial/visits/ListaComentariosVisitas.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasComercial()
{
    // The module does its own registration, so no class or key for it appears here.
    RegistrarFormMeta();
    RegistrarRotina<TFormMetaAtac>(QStringLiteral("formmetaatac"));
    // One of the two keys that do not follow the class name; searching for the lower-case class
    // name will not find it.
    RegistrarRotina<TFormMetaRcaDistri>(QStringLiteral("commetamrd"));
    RegistrarRotina<TFrmCota_Venda>(QStringLiteral("frmcota_venda"));
    // No include above is named after this class or the next two. Their declarations come in
    // through the other headers, so an include that looks unused may be the one these lines need.
    RegistrarRotina<TFrmMetaCLI>(QStringLiteral("frmmetacli"));
    RegistrarRotina<TFrmMetaRCA>(QStringLiteral("frmmetarca"));
    RegistrarRotina<TFormMetaVendedorApoio>(QStringLiteral("formmetavendedorapoio"));
    RegistrarRotina<TFormRCAMv>(QStringLiteral("formrcamv"));
    RegistrarRotina<TFormRCAPro>(QStringLiteral("formrcapro"));
    RegistrarRotina<TFormRestrVenda>(QStringLiteral("formrestrvenda"));
    RegistrarRotina<TFormGCE>(QStringLiteral("formgce"));
    RegistrarRotina<TFormContratoVerba>(QStringLiteral("formcontratoverba"));
    RegistrarRotina<TFormUtilizacaoVerba>(QStringLiteral("formutilizacaoverba"));
    RegistrarRotina<TFormRelContratoVerba>(QStringLiteral("formrelcontratoverba"));
    RegistrarRotina<TFrmManVisitas>(QStringLiteral("frmmanvisitas"));
    RegistrarRotina<TFrmReagVisitas>(QStringLiteral("frmreagvisitas"));
    // Not a routine with a key: the visits module installs its comment list itself.
    InstalarListaComentariosVisitas();
    RegistrarRotina<TFormCRCE>(QStringLiteral("formcrce"));
    RegistrarRotina<TFormCRTC>(QStringLiteral("formcrtc"));
    // TFormCR and TFormCE also have no header of their own name in the list above.
    RegistrarRotina<TFormCR>(QStringLiteral("formcr"));
    RegistrarRotina<TFormCE>(QStringLiteral("formce"));
    RegistrarRotina<TFormReCalcCom>(QStringLiteral("formrecalccom"));
    RegistrarRotina<TFrmVendasRCA>(QStringLiteral("frmvendasrca"));
    RegistrarRotina<TFormRelComissao>(QStringLiteral("formrelcomissao"));
    // Reports are registered by functions of their modules, apart from the form registered just
    // before, so removing a screen means looking at both lines.
    RegistrarRelatorioComissao();
    RegistrarRotina<TFrmRelPrecMedio>(QStringLiteral("frmrelprecmedio"));
    RegistrarRelatorioPrecoMedioVenda();
    RegistrarRotina<TFrmRelRefCli>(QStringLiteral("frmrelrefcli"));
    RegistrarRelatorioReferenciasClientes();
    RegistrarRotina<TFrmRelCliCompPro>(QStringLiteral("frmrelclicomppro"));
    RegistrarRotina<TFrmRelCliQtdeAnimais>(QStringLiteral("frmrelcliqtdeanimais"));
    RegistrarRelatoriosVendasCliPro();
    RegistrarRotina<TFrmExportCart>(QStringLiteral("frmexportcart"));
    RegistrarRotina<TFrmMalaDireta>(QStringLiteral("frmmaladireta"));
    // The other key that differs from its class name. The keys are plain literals, so renaming a
    // class leaves them unchanged, and anything that refers to the key keeps its text.
    RegistrarRotina<TFrmRelMetaFat>(QStringLiteral("relmeta"));
    RegistrarRelatorioCarteira();
    RegistrarRotina<TFormAdmCarteira>(QStringLiteral("formadmcarteira"));
    RegistrarRotina<TFormAdmProspect>(QStringLiteral("formadmprospect"));
}
