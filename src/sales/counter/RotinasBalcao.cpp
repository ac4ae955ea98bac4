#include "sales/counter/RotinasBalcao.h"

#include "framework/forms/AberturaJanelasBalcao.h"
#include "sales/counter/FormCaixaBalcao.h"
#include "sales/counter/FormCaixaBalcaoTEF.h"
#include "sales/counter/FormPVBalcao.h"
#include "sales/counter/varejo/FormPVvarejo.h"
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
    DefinirAberturaIncluirCesta([](int empresa, int pedido, QWidget *pai) { return TFrmAddCesta::Abrir(empresa, pedido, pai); });
    DefinirAberturaAnaliseGrupoCliente([](int cliente, QWidget *pai) { return TFormInfoGrupoCliente::Analisar(cliente, pai); });
}
