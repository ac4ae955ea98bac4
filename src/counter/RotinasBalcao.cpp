/*
 * Connects the counter windows to the application at start-up, in two ways: windows opened by a
 * routine key are registered by type, and windows opened from other modules are handed over as
 * callbacks.
 */
#include "counter/RotinasBalcao.h"

#include "framework/forms/AberturaJanelasBalcao.h"
#include "counter/FormCaixaBalcao.h"
#include "counter/FormCaixaBalcaoTEF.h"
#include "counter/FormPVBalcao.h"
#include "counter/varejo/FormPVvarejo.h"
#include "counter/ecf/FormCancelaCupomECF.h"
#include "counter/ecf/FormECF.h"
#include "counter/ecf/FormECFUtil.h"
#include "counter/ecf/FormMaqECF.h"
#include "counter/cxvarejo/FrmCxVarejo.h"
#include "counter/cxvarejo/ResumoCxVarejo.h"
#include "counter/FormPVImgPro.h"
#include "counter/FormInfoGrupoCliente.h"
#include "counter/FormAddCesta.h"
#include "shell/RegistroRotinas.h"

// The text key identifies the routine and need not match the class name: TFormCancelaCupomECF
// answers to "formcancelarcupom". Renaming a class therefore leaves its key alone.
void RegistrarRotinasBalcao()
{
    RegistrarRotina<TFormPVBalcao>(QStringLiteral("formpvbalcao"));
    RegistrarRotina<TFormCaixaBalcao>(QStringLiteral("formcaixabalcao"));
    RegistrarRotina<TFormPVvarejo>(QStringLiteral("formpvvarejo"));
    // A callback lets the caller open this window without including its header; the two further
    // down also pass the window's result back to the caller.
    DefinirAberturaImagemProduto([](int produto, QWidget *pai) { TFormPVImgPro::ExibirImagem(produto, pai); });
    RegistrarRotina<TFormCaixaBalcaoTEF>(QStringLiteral("formcaixabalcaotef"));
    RegistrarRotina<TFormMaqECF>(QStringLiteral("formmaqecf"));
    RegistrarRotina<TFrmCxVarejo>(QStringLiteral("frmcxvarejo"));
    RegistrarRelatorioResumoVarejo();
    RegistrarRotina<TFormCancelaCupomECF>(QStringLiteral("formcancelarcupom"));
    RegistrarRotina<TFormECFUtil>(QStringLiteral("formecfutil"));
    RegistrarRotina<TFormECF>(QStringLiteral("formecf"));
    DefinirAberturaIncluirCesta([](int empresa, int pedido, QWidget *pai) { return TFrmAddCesta::Abrir(empresa, pedido, pai); });
    DefinirAberturaAnaliseGrupoCliente([](int cliente, QWidget *pai) { return TFormInfoGrupoCliente::Analisar(cliente, pai); });
}
