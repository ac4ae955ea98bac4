/*
 * Decides whether an order may have its separation map printed, builds the report address for its
 * loading and moves the order to its new status. The status rule is shared by the first reading,
 * which returns the loading, and by the marking, which tests it again under a row lock because the
 * order can change between the two. The server settings are read separately and passed to the
 * address builder.
 */
#include "desk/MapaCesta.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/net/ConfiguracaoServicos.h"
#include "framework/output/EnderecoRelatorio.h"


namespace {

const QString kRecusaMapa = QStringLiteral("Pedido não pode ser mapeado!");

bool statusMapeavel(const QString &status)
{
    // The comparison is exact, so callers trim the status first. "MP" is not in the list: an order
    // already mapped can be mapped again.
    return !status.isEmpty() && status != QLatin1String("AP") && status != QLatin1String("MT") && status != QLatin1String("FT")
           && status != QLatin1String("EX");
}

} // namespace

TServidorMapaCesta LerServidorMapaCesta()
{
    TServidorMapaCesta s;
    s.host = EnderecoServico(QStringLiteral("MapaCestaHost"), HostServidorBanco());
    s.porta = PortaServico(QStringLiteral("MapaCestaPorta"), 8080);
    // The connected database's name is queried on every call, as the argument is evaluated before
    // the configured value is looked up.
    s.banco = EnderecoServico(QStringLiteral("MapaCestaBanco"), ValorTexto(SelecionarValor(QStringLiteral("select current_database()"))));
    return s;
}

QUrl URLMapaSeparacaoCesta(const TServidorMapaCesta &servidor, int carregamento)
{
    // The report is selected by the loading, not by the order number, so P_CAR must come from
    // CarregamentoMapaCesta for the same order.
    return URLServidorRelatorio({servidor.host, servidor.porta, QStringLiteral("/kx_jr/gerar_relatorio")},
                                ConsultaRelatorio({{QStringLiteral("db"), servidor.banco},
                                                   {QStringLiteral("formato"), QStringLiteral("pdf")},
                                                   {QStringLiteral("relatorio"), QStringLiteral("kx_mapa_sep_pv_balcao")},
                                                   {QStringLiteral("P_CAR"), QString::number(carregamento)}}));
}

int CarregamentoMapaCesta(int pedido, int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select coalesce(pvsta, '') as pvsta, coalesce(pvcarcod, 0) as car from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // An order of another company yields no row and gets the same refusal as a wrong status. A
    // null status is read as empty and refused as well.
    if (q->vazia() || !statusMapeavel(q->texto(QStringLiteral("pvsta")).trimmed())) throw Excecao(kRecusaMapa);
    return q->inteiro(QStringLiteral("car"));
}

void MarcarPedidoMapeado(int pedido, int empresa, int usuario)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        const QString status =
            ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pvsta, '') from pv where pvcod = :0 and pvempparcod = :1 for update"), {pedido, empresa}))
                .trimmed();
        // The row stays locked from the SELECT above until the transaction ends, so the status
        // tested here is still the stored one when the UPDATE runs.
        if (!statusMapeavel(status)) throw Excecao(kRecusaMapa);
        ExecutarComando(QStringLiteral("update pv set pvusuparcod = :0, pvhorarioacao = now(), pvsta = 'MP' where pvempparcod = :1 and pvcod = :2"),
                        {usuario, empresa, pedido});
    });
}
