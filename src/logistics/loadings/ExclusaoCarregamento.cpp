#include "logistics/loadings/ExclusaoCarregamento.h"

#include "logistics/loadings/ServicoCarregamento.h"
#include "sales/orders/RegistroExclusao.h"

void RegistrarExclusoesCarregamento()
{
    const FuncaoExclusao excluir = [](const DocumentoExclusao &documento, int motivo, const QString &observacao, int usuario) {
        TServicoCarregamento(documento.codigo, documento.empresa).Excluir(motivo, observacao, usuario);
    };
    RegistrarExclusao(QStringLiteral("formcar"), QLatin1Char('C'), excluir);
    RegistrarExclusao(QStringLiteral("formcarpv"), QLatin1Char('C'), excluir);
}
