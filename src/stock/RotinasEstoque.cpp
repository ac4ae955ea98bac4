/*
 * Ties each window class of the stock module to a text key in the routine register, then lets the
 * count reports register themselves. Including every window's header here is what lets the
 * template create the right class for a key.
 */
#include "stock/RotinasEstoque.h"

#include "shell/RegistroRotinas.h"
#include "stock/adjustments/FormAjusteEst.h"
#include "stock/collector/FormHoneyWell.h"
#include "stock/counts/FrmContagemEst.h"
#include "stock/counts/FrmCtrlContagemEst.h"
#include "stock/counts/ImpressaoContagem.h"
#include "stock/reports/FormListPro.h"
#include "stock/reports/FrmRelEst.h"
#include "stock/reports/FrmRelEstPreco.h"
#include "stock/conversion/FormProConvert.h"
#include "stock/disaggregation/FormDesagregacao.h"
#include "stock/pending/FormAvarias.h"
#include "stock/pending/FormManEstPend.h"
#include "stock/pending/FormMnQtdeDiverg.h"
#include "stock/transfers/FormTransfEstoque.h"

void RegistrarRotinasEstoque()
{
    RegistrarRotina<TFormAjusteEst>(QStringLiteral("formajusteest"));
    RegistrarRotina<TFormHoneyWell>(QStringLiteral("formhoneywell"));
    RegistrarRotina<TFrmContagemEst>(QStringLiteral("frmcontagemest"));
    RegistrarRotina<TFrmCtrlContagemEst>(QStringLiteral("frmctrlcontagemest"));
    RegistrarRotina<TFrmRelEst>(QStringLiteral("frmrelest"));
    RegistrarRotina<TFrmRelEstPreco>(QStringLiteral("frmrelestpreco"));
    RegistrarRotina<TFormListPro>(QStringLiteral("formlistpro"));
    // The key is a text of its own and not derived from the class: this one has no "f" before
    // "estoque", unlike TFormTransfEstoque. Changing a key here means changing it wherever the
    // routine is looked up.
    RegistrarRotina<TFormTransfEstoque>(QStringLiteral("formtransestoque"));
    RegistrarRotina<TFormAvarias>(QStringLiteral("formavarias"));
    RegistrarRotina<TFormMnQtdeDiverg>(QStringLiteral("formmnqtdediverg"));
    RegistrarRotina<TFormManEstPend>(QStringLiteral("formmanestpend"));
    RegistrarRotina<TFormProConvert>(QStringLiteral("formproconvert"));
    RegistrarRotina<TFormDesagregacao>(QStringLiteral("formdesagregacao"));
    // The count reports come from ImpressaoContagem, which keeps their keys itself.
    RegistrarRelatoriosContagem();
}
