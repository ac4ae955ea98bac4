/*
 * Connects the counter-sales windows to the shell by registering window classes under text keys
 * and handing three openers to the framework as callbacks. No window is opened here, so this has
 * to run before a key or an opener is used. The callbacks capture nothing and get the ids and the
 * parent widget at call time.
 */
#include "sales/counter/RotinasBalcao.h"

#include "framework/forms/AberturaJanelasBalcao.h"
#include "sales/counter/FormCaixaBalcao.h"
#include "sales/counter/FormCaixaBalcaoTEF.h"
#include "sales/counter/FormPVBalcao.h"
#include "sales/counter/varejo/FormPVvarejo.h"
#include "sales/counter/ecf/FormCancelaCupomECF.h"
#include "sales/counter/ecf/FormECF.h"
#include "sales/counter/ecf/FormECFUtil.h"
#include "sales/counter/ecf/FormMaqECF.h"
#include "sales/counter/cxvarejo/FrmCxVarejo.h"
#include "sales/counter/cxvarejo/ResumoCxVarejo.h"
#include "sales/counter/FormPVImgPro.h"
#include "sales/counter/FormInfoGrupoCliente.h"
#include "sales/counter/FormAddCesta.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasBalcao()
{
    RegistrarRotina<TFormPVBalcao>(QStringLiteral("formpvbalcao"));
    RegistrarRotina<TFormCaixaBalcao>(QStringLiteral("formcaixabalcao"));
    RegistrarRotina<TFormPVvarejo>(QStringLiteral("formpvvarejo"));
    DefinirAberturaImagemProduto([](int produto, QWidget *pai) { TFormPVImgPro::ExibirImagem(produto, pai); });
    RegistrarRotina<TFormCaixaBalcaoTEF>(QStringLiteral("formcaixabalcaotef"));
    RegistrarRotina<TFormMaqECF>(QStringLiteral("formmaqecf"));
    RegistrarRotina<TFrmCxVarejo>(QStringLiteral("frmcxvarejo"));
    RegistrarRelatorioResumoVarejo();
    // Here the key is not the class name without its T in lower case, as it is for the other
    // windows, so a search for one does not find the other.
    RegistrarRotina<TFormCancelaCupomECF>(QStringLiteral("formcancelarcupom"));
    RegistrarRotina<TFormECFUtil>(QStringLiteral("formecfutil"));
    RegistrarRotina<TFormECF>(QStringLiteral("formecf"));
    DefinirAberturaIncluirCesta([](int empresa, int pedido, QWidget *pai) { return TFrmAddCesta::Abrir(empresa, pedido, pai); });
    DefinirAberturaAnaliseGrupoCliente([](int cliente, QWidget *pai) { return TFormInfoGrupoCliente::Analisar(cliente, pai); });
}
