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
    RegistrarRotina<TFormTransfEstoque>(QStringLiteral("formtransestoque"));
    RegistrarRelatoriosContagem();
}
