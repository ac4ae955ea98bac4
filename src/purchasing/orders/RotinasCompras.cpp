/*
 * Ties each purchase window's class to the text key that opens it, and adds the purchase order
 * report to the print manager. It only fills registries, so it has to run before a key is looked
 * up.
 */
#include "purchasing/orders/RotinasCompras.h"

#include "purchasing/orders/FormAjusteCusto.h"
#include "purchasing/orders/FormAtualCusto.h"
#include "purchasing/orders/FormConsultaPC.h"
#include "purchasing/orders/FormPedCompra.h"
#include "purchasing/orders/RelatorioPedidoCompra.h"
#include "purchasing/orders/consumo/FormNFEntradaAguaEnergiaGas.h"
#include "purchasing/orders/frete/FormConsultaCFrete.h"
#include "purchasing/orders/frete/FrmCFrete.h"
#include "purchasing/orders/frete/FrmCFreteXml.h"
#include "purchasing/orders/importacao/FormNFImportacao.h"
#include "purchasing/orders/importacao/FormPropImportacao.h"
#include "purchasing/orders/produtor/FormNFProd.h"
#include "purchasing/orders/servicos/FormProServ.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCompras()
{
    RegistrarRotina<TFormAtualCusto>(QStringLiteral("formatualcusto"));
    RegistrarRotina<TFormPedCompra>(QStringLiteral("formpedcompra"));
    RegistrarRotina<TFormNFProd>(QStringLiteral("formnfprod"));
    RegistrarRotina<TFormProServ>(QStringLiteral("formproserv"));
    RegistrarRotina<TFormConsultaPC>(QStringLiteral("formconsultapc"));
    RegistrarRotina<TFormAjusteCusto>(QStringLiteral("formajustecusto"));
    RegistrarRotina<TFormPropImportacao>(QStringLiteral("formpropimportacao"));
    // The key is a plain string that nothing compares with the class: here "formnfimport" stands
    // for TFormNFImportacao. Renaming a class must therefore leave its key as it is, or entries
    // that use the key no longer find the window.
    RegistrarRotina<TFormNFImportacao>(QStringLiteral("formnfimport"));
    // one window in two modes: the mode is set once, on the new window (an open one keeps its own)
    RegistrarRotina<TFrmCFrete>(QStringLiteral("frmcfrete_ent"), [](QWidget *w) { static_cast<TFrmCFrete *>(w)->DefinirModo(0); });
    // The cast relies on the class named in the same registration; changing one without the other
    // would make it invalid.
    RegistrarRotina<TFrmCFrete>(QStringLiteral("frmcfrete_sai"), [](QWidget *w) { static_cast<TFrmCFrete *>(w)->DefinirModo(1); });
    RegistrarRotina<TFormNFEntradaAguaEnergiaGas>(QStringLiteral("formnfentradaaguaenergiagas"));
    RegistrarRotina<TFormConsultaCFrete>(QStringLiteral("formconsultacfrete"));
    RegistrarRotina<TFrmCFreteXml>(QStringLiteral("frmcfretexml"));
    // The report is registered here too, so one start-up call covers both windows and printing.
    RegistrarRelatorioPedidoCompra();
}
