/*
 * Prints a separation map as text or hands it to the drawn layouts, and afterwards records
 * loadings and orders as mapped. The text entry points all end in imprimirMapaTexto, which reads
 * the data, counts the pages, checks the loading and only then opens the output.
 * ImprimirMapaSeparacao picks the route from the company's layout and passes the same code lists
 * on to MarcarCarregamentoMapeado. Printing comes first and marking last, so a cancelled printer
 * choice, a refused loading or an exception on the way leaves the status as it was.
 */
#include "logistics/maps/MapaSeparacao.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "framework/db/Consulta.h"
#include "logistics/loadings/HistoricoCarregamento.h"
#include "logistics/maps/DadosMapaTexto.h"
#include "logistics/maps/MapaDesenhado.h"
#include "logistics/maps/MapaTexto.h"
#include "sales/orders/StatusPedido.h"

#include <algorithm>
#include <optional>

namespace {

// Data errors leave as exceptions, while output errors become a result value. With
// mostrarMensagens false the result is the caller's only sign of a refusal or a failed print.
TResultadoMapaTexto imprimirMapaTexto(int layout, int empresa, int carregamento, const QList<int> &pedidos, const QString &impressora,
                                      bool mostrarMensagens, bool cabecalhoGerenciador = false)
{
    // the data first: its errors reach the caller before anything is written
    const TDadosMapaTexto dados = LerDadosMapaTexto(layout, empresa, carregamento, pedidos, cabecalhoGerenciador);
    // Any destination other than PortaArquivo counts as a printer and gets the printer control
    // codes.
    TMapaTexto mapa(dados, impressora != PortaArquivo);
    mapa.contarPaginas();
    // This has to stay ahead of AbrirSaidaTexto, so that a refused loading opens no output. A map
    // by orders has no loading to check and skips it.
    if (!dados.porPedidos() && !CarregamentoDisponivelMapa(dados.carregamento, dados.empresa)) {
        if (mostrarMensagens) MostrarMensagem(MensagemMapaIndisponivel, tmAdvertencia);
        return TResultadoMapaTexto::Recusado;
    }
    // Opening, writing and closing share this try, so an error that shows up only on closing is
    // also reported as ErroImpressao.
    try {
        std::unique_ptr<TSaidaTexto> saida = AbrirSaidaTexto(impressora, QStringLiteral("Mapa.txt"));
        mapa.imprimir(*saida);
        saida->fechar();
    } catch (const std::exception &) {
        if (mostrarMensagens) MostrarMensagem(MensagemErroImpressaoMapa, tmInformacao);
        return TResultadoMapaTexto::ErroImpressao;
    }
    return TResultadoMapaTexto::Impresso;
}

// The wait box for the length of a text print, closed whatever happens.
class TAguardeMapa {
public:
    TAguardeMapa() { MostrarAguarde(agImprimindo); }
    ~TAguardeMapa() { FecharAguarde(); }
};

} // namespace

TResultadoMapaTexto ImprimirMapaSeparacaoLayout0(int empresa, int carregamento, const QString &pedidos, const QString &impressora,
                                                 bool mostrarMensagens, bool cabecalhoGerenciador)
{
    // The order list is read only when there is no loading: code 0 with "(12,13)" prints orders 12
    // and 13, while code 40 with the same text prints loading 40 and ignores the list.
    const QList<int> lista = carregamento < 1 ? LerListaCodigosMapa(pedidos) : QList<int>();
    return imprimirMapaTexto(0, empresa, carregamento, lista, impressora, mostrarMensagens, cabecalhoGerenciador);
}

// This layout, like 2, 3, 4 and 11 below, takes no orders: the list goes on empty and a negative
// loading code becomes 0.
TResultadoMapaTexto ImprimirMapaSeparacaoLayout1(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens)
{
    return imprimirMapaTexto(1, empresa, std::max(carregamento, 0), {}, impressora, mostrarMensagens);
}

TResultadoMapaTexto ImprimirMapaSeparacaoLayout2(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens)
{
    return imprimirMapaTexto(2, empresa, std::max(carregamento, 0), {}, impressora, mostrarMensagens);
}

TResultadoMapaTexto ImprimirMapaSeparacaoLayout3(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens)
{
    return imprimirMapaTexto(3, empresa, std::max(carregamento, 0), {}, impressora, mostrarMensagens);
}

TResultadoMapaTexto ImprimirMapaSeparacaoLayout4(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens)
{
    return imprimirMapaTexto(4, empresa, std::max(carregamento, 0), {}, impressora, mostrarMensagens);
}

TResultadoMapaTexto ImprimirMapaSeparacaoLayout11(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens)
{
    return imprimirMapaTexto(11, empresa, std::max(carregamento, 0), {}, impressora, mostrarMensagens);
}

// The range also covers the drawn layouts 5 to 10. The dispatcher relies on it: once this holds,
// whatever is not 5 to 10 must be a text layout.
bool LayoutMapaValido(int layout) { return layout >= 0 && layout <= 11; }

int LayoutMapaSeparacao(int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(confmapcarlay, 0) from conf where confempparcod = :0"), empresa));
}

void MarcarCarregamentoMapeado(const QList<int> &carregamentos, const QList<int> &pedidos, TBancoDados *banco)
{
    // Sorting makes every call lock its loadings in ascending order, so two calls that share
    // loadings wait for each other instead of deadlocking. Duplicates go as well: 7,3,7 becomes
    // 3,7.
    QList<int> cars = carregamentos;
    std::sort(cars.begin(), cars.end());
    cars.erase(std::unique(cars.begin(), cars.end()), cars.end());
    if (cars.isEmpty() && pedidos.isEmpty()) return;
    // without the caller's transaction the lock, the history and the orders' status are one
    // unit of their own: all of them or none, and one commit instead of one per statement
    TBancoDados *db = banco ? banco : TControleTransacao::ObterDatabase();
    std::optional<TTransacaoAtomica> propria;
    // Left empty when the connection is already in a transaction; the commit then belongs to the
    // caller.
    if (db && !db->emTransacao()) propria.emplace(db);
    for (int car : cars) {
        // the row lock orders two first prints of one loading: the second sees the first's row
        TConsulta trava(QStringLiteral("select carcod from car where carcod = :0 and carempparcod = :1 for update"), banco);
        trava.definirParametros(QVariantList{car, EmpresaAtual});
        trava.abrir();
        // Both continues skip only the history row. The update after the loop still uses the full
        // list, so the orders of a loading mapped earlier are marked too.
        if (trava.vazia()) continue;
        TConsulta mapeado(QStringLiteral("select 1 from cars where carscarcod = :0 and carscarempparcod = :1 and carscarsta = 'MP' limit 1"), banco);
        mapeado.definirParametros(QVariantList{car, EmpresaAtual});
        mapeado.abrir();
        if (!mapeado.vazia()) continue;
        RegistrarHistoricoCarregamento(car, EmpresaAtual, StatusCarregamento::Mapeado, QStringLiteral("Carregamento Mapeado."),
                                       TFechamentoHistorico::Nenhum, ParceiroUsuarioLogado, banco);
    }
    // Loadings take precedence: when there is one, the orders are found by their loading and the
    // pedidos list is not used. The condition and the array bound to :1 must be chosen by the same
    // test.
    const QString condicao = cars.isEmpty() ? QStringLiteral("pvcod = any(:1::integer[])") : QStringLiteral("pvcarcod = any(:1::integer[])");
    TConsulta pedidosMapeados(QStringLiteral("update pv set pvsta = 'MP' where pvempparcod = :0 and ") + condicao +
                                  QStringLiteral(" and pvsta in ") + ListaStatusReserva(),
                              banco);
    pedidosMapeados.definirParametros(QVariantList{EmpresaAtual, ArrayInteirosSQL(cars.isEmpty() ? pedidos : cars)});
    pedidosMapeados.executar();
    if (propria) propria->confirmar();
}

void ImprimirMapaSeparacao(const QString &carregamentos, const QString &pedidos)
{
    try {
        const QList<int> cars = LerListaCodigosMapa(carregamentos);
        const QList<int> peds = LerListaCodigosMapa(pedidos);
        const int layout = LayoutMapaSeparacao(EmpresaAtual);
        if (!LayoutMapaValido(layout)) {
            MostrarMensagem(QStringLiteral("Layout do mapa de separação não disponível: %1.").arg(layout), tmAdvertencia);
            return;
        }
        if (layout >= 5 && layout <= 10) {
            ExecutarMapaSeparacaoDesenhado(layout, cars, peds);
        } else {
            // The text layouts need exactly one code. "12,13" fails here, and so does an empty
            // list, so a call with orders alone gets through only in a drawn layout.
            if (cars.size() != 1)
                throw Excecao(QStringLiteral("O mapa de separação deste layout imprime um único carregamento: \"%1\".").arg(carregamentos));
            const QVariant escolha = SelecionarImpressora();
            // No printer chosen ends the call with nothing printed and nothing marked.
            if (!escolha.isValid()) return;
            const QString impressora = escolha.toList().value(0).toString();
            TResultadoMapaTexto r;
            {
                // The block closes the wait box before the marking starts, and on an exception
                // before the catch below shows its message.
                TAguardeMapa aguarde;
                r = imprimirMapaTexto(layout, EmpresaAtual, cars.first(), layout == 0 ? peds : QList<int>(), impressora, true);
            }
            // a refused loading printed nothing: nothing to mark; a print error still marks
            if (r == TResultadoMapaTexto::Recusado) return;
        }
        // MarcarCarregamentoMapeado finds this transaction open and starts none, so its row locks
        // last until the commit here.
        TTransacaoAtomica transacao;
        MarcarCarregamentoMapeado(cars, peds);
        transacao.confirmar();
    } catch (const std::exception &e) {
        // Nothing is rethrown: the caller cannot tell a failure from a success.
        MostrarMensagem(MensagemProblemaMapeamento + QStringLiteral("\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void ImprimirMapaCarregamentoGerenciador(int carregamento)
{
    if (carregamento <= 0) return;
    // This call is outside the try, so an exception from the print manager reaches the caller;
    // only marking errors are shown here.
    const bool impresso = AbrirGerenciadorImpressao(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("P_CARCOD=") + QString::number(carregamento) +
                                                                                      QStringLiteral("&P_EMP=") + QString::number(EmpresaAtual));
    if (!impresso) return;
    try {
        TTransacaoAtomica transacao;
        MarcarCarregamentoMapeado({carregamento}, {});
        transacao.confirmar();
    } catch (const std::exception &e) {
        MostrarMensagem(MensagemProblemaMapeamento + QStringLiteral("\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
    }
}
