/*
 * Gives both loading windows the same exclusion handler and detects an open exclusion dialog among
 * the application's top-level widgets.
 */
#include "logistics/loadings/ExclusaoCarregamento.h"

#include "logistics/loadings/ServicoCarregamento.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RegistroExclusao.h"

#include <QApplication>

void RegistrarExclusoesCarregamento()
{
    const FuncaoExclusao excluir = [](const DocumentoExclusao &documento, int motivo, const QString &observacao, int usuario) {
        TServicoCarregamento(documento.codigo, documento.empresa).Excluir(motivo, observacao, usuario);
    };
    RegistrarExclusao(QStringLiteral("formcar"), QLatin1Char('C'), excluir);
    RegistrarExclusao(QStringLiteral("formcarpv"), QLatin1Char('C'), excluir);
}

bool ExclusaoComMotivoAberta()
{
    // A closed dialog may still exist as a hidden widget, so only a visible one counts.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TFormExc *>(w) && w->isVisible()) return true;
    return false;
}
