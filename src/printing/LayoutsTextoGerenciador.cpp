/*
 * Runs the print manager's text layouts, from a set of parameters to a printer or a text file.
 * Each function follows the same order: build the filter, settle the printer, read the data, stop
 * with a message if there is none, read the heading data, then write. The output is opened last,
 * so a cancelled choice or an empty result creates no job and no file. The separation map of
 * layout 1 is the exception, since ImprimirMapaSeparacaoLayout0 takes over once the printer is
 * known. Bad parameters raise an exception, whereas false means nothing was printed.
 */
#include "printing/LayoutsTextoGerenciador.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/MapaSeparacao.h"
#include "printing/DadosMapaPedido.h"
#include "printing/FiltroImpressao.h"
#include "printing/ImpressaoMatricial.h"
#include "printing/MapasPedidoTexto.h"
#include "printing/PedidoVendaTexto.h"
#include "printing/RascunhoNF.h"
#include "printing/RomaneioEntregaTexto.h"

#include <QStringList>

namespace {

const QString kNadaImprimirTexto = QStringLiteral("Não existe nada a ser impresso.");

// The printer of the chooser ("" when the user cancels).
QString escolherImpressora(const QString &dada)
{
    // A printer named by the caller skips the dialog, so a print can run without asking the user.
    if (!dada.isEmpty()) return dada;
    const QVariant escolha = SelecionarImpressora();
    if (!escolha.isValid()) return QString();
    // value(0) on an empty list gives an empty text, which callers treat exactly like a cancelled
    // dialog.
    return escolha.toList().value(0).toString();
}

// Opens the output, lets the given function write into it and closes it. The result is true
// whenever no exception leaves it, because callers have already ruled out empty data. If the
// writing throws, fechar is skipped and the exception goes on to the caller.
template <typename Escrever>
bool escreverSaida(const QString &impressora, const QString &arquivo, Escrever escrever)
{
    std::unique_ptr<TSaidaTexto> saida = AbrirSaidaTexto(impressora, arquivo);
    escrever(*saida);
    saida->fechar();
    return true;
}

} // namespace

bool ImprimirMapaCarregamentoTexto(const ParametrosImpressao &parametros, const QString &impressoraDada)
{
    const TFiltroImpressao filtro = FiltroImpressao(QStringLiteral("MAPA_SEP_CAR"), parametros);
    const int carregamento = filtro.codigo(QStringLiteral("P_CARCOD"));
    if (carregamento <= 0) throw Excecao(QStringLiteral("Informe o carregamento do mapa de separação."));
    const QString impressora = escolherImpressora(impressoraDada);
    if (impressora.isEmpty()) return false;
    // The loading map and the order map share this routine: here the loading is given and the
    // order list is empty, while ImprimirMapaPedidoTexto passes 0 and a list. A result other than
    // Impresso becomes false.
    return ImprimirMapaSeparacaoLayout0(EmpresaAtual, carregamento, QString(), impressora, true, true) == TResultadoMapaTexto::Impresso;
}

bool ImprimirMapaPedidoTexto(const QString &layout, const ParametrosImpressao &parametros, const QString &impressoraDada)
{
    const TFiltroImpressao filtro = FiltroImpressao(QStringLiteral("MAPA_SEP_PED"), parametros);
    static const QStringList kLayouts{QStringLiteral("zb_mapa_sep_ped_lay01"), QStringLiteral("zb_mapa_sep_ped_lay02"),
                                      QStringLiteral("zb_mapa_sep_ped_lay03"), QStringLiteral("zb_mapa_sep_ped_lay04")};
    // The position in the list gives the layout number, so the order of kLayouts matters:
    // "zb_mapa_sep_ped_lay03" has index 2 and becomes 3. An unknown key has index -1 and becomes
    // 0, which ends without a message or a printer choice.
    const int numero = kLayouts.indexOf(layout) + 1;
    if (numero == 0) return false;
    if (numero == 1) {
        QStringList codigos;
        for (int c : filtro.codigos(QStringLiteral("P_PVCOD"))) codigos << QString::number(c);
        // Without this check the join below would produce "()", a list with no order in it.
        if (codigos.isEmpty()) throw Excecao(QStringLiteral("Informe os pedidos do mapa de separação."));
        const QString impressora = escolherImpressora(impressoraDada);
        if (impressora.isEmpty()) return false;
        // The orders travel as one text in parentheses, so codes 10 and 12 become "(10,12)". It is
        // built from integers, never from the raw parameter text.
        return ImprimirMapaSeparacaoLayout0(EmpresaAtual, 0, QLatin1Char('(') + codigos.join(u',') + QLatin1Char(')'), impressora, true, true) ==
               TResultadoMapaTexto::Impresso;
    }
    const QString impressora = escolherImpressora(impressoraDada);
    if (impressora.isEmpty()) return false;
    // The flag is true for layout 4 only, the one that prints dados.itens as a single list;
    // layouts 2 and 3 walk the items held by each order.
    const TDadosMapaPedido dados = LerDadosMapaPedido(filtro, numero == 4);
    if (dados.pedidos.isEmpty()) {
        MostrarMensagem(kNadaImprimirTexto, tmInformacao);
        return false;
    }
    const TCabecalhoTexto cabecalho = CabecalhoTexto();
    const QString arquivo = QStringLiteral("MapPedido.txt");
    if (numero == 4) {
        TImpressaoMatricial impressao(impressora, arquivo);
        // Finalizar has to run on success and on failure. On failure its own exception is
        // swallowed, so that the rethrow reports the error that really stopped the print. The call
        // on success stands outside the try, so a failure there does not run Finalizar twice.
        try {
            impressao.Iniciar();
            EscreverMapaPedidoLay04(dados, cabecalho, impressao);
        } catch (...) {
            try {
                impressao.Finalizar();
            } catch (...) {
            }
            throw;
        }
        impressao.Finalizar();
        return true;
    }
    return escreverSaida(impressora, arquivo, [&](TSaidaTexto &s) {
        if (numero == 2) EscreverMapaPedidoLay02(dados, cabecalho, s);
        else EscreverMapaPedidoLay03(dados, cabecalho, s);
    });
}

// Only "lay0002" changes the print, by switching on the last option of the writer; any other key
// gives the plain copy, unlike the order maps, where an unknown key prints nothing.
bool ImprimirPedidoVendaTexto(const QString &layout, const ParametrosImpressao &parametros, const QString &impressoraDada)
{
    const TFiltroImpressao filtro = FiltroImpressao(QStringLiteral("PEDIDO_VENDA"), parametros);
    const QString impressora = escolherImpressora(impressoraDada);
    if (impressora.isEmpty()) return false;
    const TDadosPedidoTexto dados = LerDadosPedidoTexto(filtro);
    if (dados.pedidos.isEmpty()) {
        MostrarMensagem(kNadaImprimirTexto, tmInformacao);
        return false;
    }
    const TCabecalhoTexto cabecalho = CabecalhoTexto();
    // The lambda captures by reference, which holds because escreverSaida calls it before
    // returning.
    return escreverSaida(impressora, QStringLiteral("Pedido.txt"), [&](TSaidaTexto &s) {
        EscreverPedidoVendaTexto(dados, cabecalho, layout == QLatin1String("lay0002"), s);
    });
}

bool ImprimirRomaneioEntregaTexto(const ParametrosImpressao &parametros, const QString &impressoraDada)
{
    const TFiltroImpressao filtro = FiltroImpressao(QStringLiteral("ROMANEIO"), parametros);
    // The loading is required before the printer dialog opens, so the user is not asked for a
    // printer in vain.
    if (!filtro.filtra(QStringLiteral("P_CARCOD"))) throw Excecao(QStringLiteral("Informe o carregamento do romaneio."));
    const QString impressora = escolherImpressora(impressoraDada);
    if (impressora.isEmpty()) return false;
    const TDadosRomaneioEntrega dados = LerDadosRomaneioEntrega(filtro);
    if (dados.vazio()) {
        MostrarMensagem(kNadaImprimirTexto, tmInformacao);
        return false;
    }
    const TCabecalhoTexto cabecalho = CabecalhoTexto();
    return escreverSaida(impressora, QStringLiteral("Romaneio.txt"),
                         [&](TSaidaTexto &s) { EscreverRomaneioEntregaTexto(dados, cabecalho, s); });
}

// Each key here matches the one its function gives to FiltroImpressao. Handlers with a single
// layout ignore the layout key, and those calling the functions above leave the printer out, so
// the user is asked for one.
void RegistrarLayoutsTextoGerenciador()
{
    RegistrarLayoutTexto(QStringLiteral("MAPA_SEP_CAR"), [](const QString &, const ParametrosImpressao &p) { return ImprimirMapaCarregamentoTexto(p); });
    RegistrarLayoutTexto(QStringLiteral("MAPA_SEP_PED"), [](const QString &l, const ParametrosImpressao &p) { return ImprimirMapaPedidoTexto(l, p); });
    RegistrarLayoutTexto(QStringLiteral("PEDIDO_VENDA"), [](const QString &l, const ParametrosImpressao &p) { return ImprimirPedidoVendaTexto(l, p); });
    RegistrarLayoutTexto(QStringLiteral("RASCUNHO_NF"), [](const QString &l, const ParametrosImpressao &p) { return ImprimirRascunhoNFGerenciador(l, p); });
    RegistrarLayoutTexto(QStringLiteral("ROMANEIO"), [](const QString &, const ParametrosImpressao &p) { return ImprimirRomaneioEntregaTexto(p); });
}
