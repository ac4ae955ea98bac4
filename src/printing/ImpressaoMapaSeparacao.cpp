#include "printing/ImpressaoMapaSeparacao.h"

#include "framework/core/Excecao.h"
#include "framework/output/FormImpressoras.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/DadosMapaTexto.h"
#include "logistics/maps/MapaSeparacao.h"
#include "printing/RegistroImpressao.h"

void RegistrarImpressaoMapasSeparacao()
{
    RegistrarImpressao(QStringLiteral("MAPA_SEP_CAR"), [](const ParametrosImpressao &p) {
        const int carregamento =
            CodigoParametroImpressao(p, QStringLiteral("P_CARCOD"), QStringLiteral("Informe o carregamento do mapa de separação."));
        const QString empresa = p.value(QStringLiteral("P_EMP")).trimmed();
        if (!empresa.isEmpty() && empresa.toInt() != EmpresaAtual)
            throw Excecao(QStringLiteral("O carregamento %1 não é da empresa atual: o mapa de separação não foi impresso.").arg(carregamento));
        ImprimirMapaSeparacao(QString::number(carregamento), QString());
    });
    RegistrarImpressao(QStringLiteral("MAPA_SEP_PED"), [](const ParametrosImpressao &p) {
        // checked before the printer choice: a list that is not codes prints nothing
        const QList<int> pedidos = LerListaCodigosMapa(p.value(QStringLiteral("P_PVCOD")));
        if (pedidos.isEmpty()) throw Excecao(QStringLiteral("Informe os pedidos do mapa de separação."));
        const QVariant escolha = SelecionarImpressora();
        if (!escolha.isValid()) return;
        QStringList codigos;
        for (int c : pedidos) codigos << QString::number(c);
        ImprimirMapaSeparacaoLayout0(EmpresaAtual, 0, QLatin1Char('(') + codigos.join(QLatin1Char(',')) + QLatin1Char(')'),
                                     escolha.toList().value(0).toString(), true);
    });
}
