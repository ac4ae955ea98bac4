// The basket order's reservation message against a stub service, its time-outs, the map's
// address and status move, and the printed basket order.
#include "desk/MapaCesta.h"
#include "desk/PedidoCesta.h"
#include "desk/ReservaCesta.h"
#include "desk/ReservaCestaTeste.h"

#include "framework/core/Excecao.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/PedidoTeste.h"
#include "support/Espera.h"
#include "support/Gabarito.h"
#include "support/ServidorLinhasStub.h"

#include <QUrlQuery>

namespace {

struct CasoReserva {
    const char *caso;
    int operacao, cobranca;
    const char *quantidade;
    int linha;             // index of the line checked
    const char *esperado;
};

TEST(ReservaCestaTest, LinhasDaMensagem)
{
    // Each row changes at most one field from the pair 213 and 2 with quantity 10, so a failure
    // points at one rule. The quantity prints a comma before its fraction while money keeps a
    // point and two places: 2,5 against 7.00.
    const CasoReserva casos[] = {
        {"operação 213", 213, 2, "10", 9, "1"},
        {"operação 223", 223, 2, "10", 9, "5"},
        {"outra operação", 300, 2, "10", 9, "0"},
        {"cobrança 2", 213, 2, "10", 12, "CH"},
        {"cobrança 4 sem espécie", 213, 4, "10", 12, ""},   // the customer's order number follows
        {"total", 213, 2, "10", 5, "1234.50"},
        {"representante cortado", 213, 2, "10", 2, "0000292"},
        {"quantidade inteira", 213, 2, "10", 20, "10"},
        {"quantidade com fração", 213, 2, "2.5", 20, "2,5"},
        {"valor do item", 213, 2, "10", 21, "7.00"},
    };
    for (const auto &c : casos) {
        TPedidoCesta p = PedidoReservaTeste();
        p.operacao = c.operacao;
        p.cobranca = c.cobranca;
        p.linhas.front().quantidadeAte = Decimal::deTexto(QString::fromLatin1(c.quantidade));
        QStringList l = LinhasReservaCesta(p, ConfigReservaTeste(1));
        // without the charge-kind line every later line moves up one
        const int indice = c.cobranca == 4 && c.linha > 12 ? c.linha - 1 : c.linha;
        // An assertion rather than an expectation, because the next line indexes the list and a
        // short message would be read past its end.
        ASSERT_LT(indice, l.size()) << c.caso;
        EXPECT_EQ(l[indice], QString::fromUtf8(c.esperado)) << c.caso;
        // Whatever the codes, the message closes with the same two lines, so leaving out the
        // charge-kind line must not disturb either of them.
        EXPECT_EQ(l.mid(l.size() - 2), (QStringList{QStringLiteral("pvfim"), QStringLiteral("i!")})) << c.caso;
    }
    // An order with code 0 is refused with an exception while the message is being built, so it
    // cannot reach the service.
    TPedidoCesta semCodigo = PedidoReservaTeste();
    semCodigo.codigo = 0;
    EXPECT_THROW(LinhasReservaCesta(semCodigo, ConfigReservaTeste(1)), Excecao);
}

TEST(ReservaCestaTest, TrocaComOServico)
{
    const QStringList linhas = LinhasReservaCesta(PedidoReservaTeste(), ConfigReservaTeste(1));
    ServidorLinhasStub servico;
    // The stub waits for as many lines as the message has, then sends four, the second of them
    // empty.
    servico.esperar(int(linhas.size())).enviar(QStringLiteral("OK")).enviar(QString()).enviar(QStringLiteral("RESERVADO")).enviar(QStringLiteral("fim"));
    TReservaCesta r;
    Espera fim;
    // Connected before iniciar, since an exchange that ended quickly could otherwise signal with
    // nobody listening and leave the wait to run out.
    QObject::connect(&r, &TReservaCesta::terminado, [&] { fim.pronto(); });
    ASSERT_TRUE(r.iniciar(linhas, ConfigReservaTeste(servico.porta())));
    EXPECT_FALSE(r.iniciar(linhas, ConfigReservaTeste(servico.porta())));   // one exchange at a time
    ASSERT_TRUE(fim.aguardar(5000));
    EXPECT_TRUE(r.erro().isEmpty()) << r.erro().toStdString();
    EXPECT_EQ(servico.recebidas(), linhas);
    // Four lines were sent and three are kept: the empty one is dropped.
    EXPECT_EQ(r.resposta(), (QStringList{QStringLiteral("OK"), QStringLiteral("RESERVADO"), QStringLiteral("fim")}));
    EXPECT_EQ(r.envio().first(), QStringLiteral("Enviando pedido... Aguarde."));
    EXPECT_EQ(r.envio().last(), QStringLiteral("RESPOSTA... "));
}

TEST(ReservaCestaTest, ServicoMortoOuMudoTerminaComMensagem)
{
    const QStringList linhas = LinhasReservaCesta(PedidoReservaTeste(), ConfigReservaTeste(1));
    ServidorLinhasStub mudo;   // takes the order and never answers
    for (const quint16 porta : {ServidorLinhasStub::portaSemServico(), mudo.porta()}) {
        TReservaCesta r;
        Espera fim;
        QObject::connect(&r, &TReservaCesta::terminado, [&] { fim.pronto(); });
        // 300 ms for the answer and 2000 ms for the connection both fit in the 5000 ms wait below,
        // so the exchange's own time-out ends the case, not the test's.
        r.iniciar(linhas, ConfigReservaTeste(porta, 300));
        ASSERT_TRUE(fim.aguardar(5000));
        EXPECT_TRUE(r.erro().startsWith(QStringLiteral("O serviço de reserva de pedidos não respondeu."))) << r.erro().toStdString();
        EXPECT_FALSE(r.emAndamento());
    }
}

class MapaCestaTest : public TesteComBanco {};

TEST_F(MapaCestaTest, EnderecoDoMapaEStatus)
{
    TServidorMapaCesta s;
    s.host = QStringLiteral("relatorios.local");
    s.banco = QStringLiteral("zorvane");
    const QUrl u = URLMapaSeparacaoCesta(s, 0);
    EXPECT_EQ(u.port(), 8080);
    EXPECT_EQ(u.path(), QStringLiteral("/kx_jr/gerar_relatorio"));
    EXPECT_EQ(u.query(), QStringLiteral("db=zorvane&formato=pdf&relatorio=kx_mapa_sep_pv_balcao&P_CAR=0"));

    PrepararEmpresaPedido(7000);
    PrepararClientePedido(7001);
    for (const char *status : {"AP", "MT", "FT", "EX", "AA"}) {
        const int pedido = CriarPedidoComItens(7000, 7001, QLatin1String(status), {{7100, 1}});
        const bool aceito = QLatin1String(status) == QLatin1String("AA");
        // The refusal may come from either call, so both stand in one try. A refusal of AA fails
        // in the catch block, and a refused status that gets through fails on the line after the
        // calls.
        try {
            EXPECT_EQ(CarregamentoMapaCesta(pedido, 7000), 0) << status;
            MarcarPedidoMapeado(pedido, 7000, 7009);
            EXPECT_TRUE(aceito) << status;
        } catch (const Excecao &e) {
            EXPECT_FALSE(aceito) << status;
            EXPECT_EQ(e.mensagem(), QStringLiteral("Pedido não pode ser mapeado!"));
        }
        // AA moves to MP; AP, MT, FT and EX must still read as they were created, so a refusal
        // leaves no trace in the status.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), aceito ? QStringLiteral("MP") : QLatin1String(status));
    }
    EXPECT_THROW(CarregamentoMapaCesta(0, 7000), Excecao);
}

// An order of 30 item lines, saved as the basket window saves it.
int PedidoImpressaoCesta()
{
    PrepararEmpresaPedido(7000);
    PrepararClientePedido(7001);
    // Items are deleted before the orders they belong to; the fixed order code 98765 can then be
    // inserted again.
    ExecutarTodos({QStringLiteral("delete from pvi where pvipvempparcod = 7000"), QStringLiteral("delete from pv where pvempparcod = 7000"),
                   QStringLiteral("insert into loc (loccod, locdes) values (7000, 'CENTRO') on conflict do nothing"),
                   QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7000, 'SAO PAULO', 'SP') on conflict do nothing"),
                   QStringLiteral("update par set parmuncod = 7000, parfan = 'MERCADO' where parcod = 7001"),
                   QStringLiteral("update cli set cliloccod = 7000 where cliparcod = 7001")});
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvcanal, pvvltotal, pvvltotalate, pvbloq, pvobsped, pvdlanc) "
                                   "values (98765, 98765, 7000, 7001, 'AA', 'BR', 0, 0, 'N', 'ENTREGAR PELA MANHA', '2026-12-15 10:00')"));
    for (int i = 1; i <= 30; ++i) {
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (:0, :1) on conflict do nothing"), {7400 + i, QStringLiteral("COMPONENTE %1").arg(i)});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuveun, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivlven, pvicbprocod) values (98765, 7000, :0, 1, 'UN', :1, 2, 2, 2, 1, 1.5, 7200)"),
                        {7400 + i, i});
    }
    // The order was inserted with totals of 0, so they are computed here once the items exist: 30
    // lines of 2 at 1.50 give the 90,00 the print shows.
    ExecutarComando(QStringLiteral("select f_pv_totais(98765)"));
    return 98765;
}

TEST_F(MapaCestaTest, PedidoImpressoEmTextoComDuasPaginas)
{
    const int pedido = PedidoImpressaoCesta();
    const QString data = QStringLiteral("SAO PAULO, 15 de dezembro de 2026");
    const QByteArray arquivo = MontarPedidoTexto(pedido, 7000, false, QStringLiteral("A VISTA"), data, VariantePedidoTexto::CestaBasica);
    CompararComGabarito(arquivo, CaminhoGabarito(__FILE__, QStringLiteral("PedidoCesta.txt")));
    const QString texto = QString::fromUtf8(arquivo);
    EXPECT_EQ(texto.count(QStringLiteral("Pedido de Venda")), 2);
    // With the third argument false the text carries neither form feed nor escape bytes; the
    // repeated heading alone marks the second page.
    EXPECT_FALSE(arquivo.contains('\x0c'));
    EXPECT_FALSE(arquivo.contains('\x1b'));
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor Total Atendido: 90,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Observação do Pedido: ENTREGAR PELA MANHA")));
    // 28 lines after the first header, 2 after the second
    const QStringList paginas = texto.split(QStringLiteral("Pedido de Venda"), Qt::SkipEmptyParts);
    // The text opens with the heading, so the empty piece before it is skipped and one piece per
    // page remains.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0].count(QStringLiteral("COMPONENTE ")), 28);
    EXPECT_EQ(paginas[1].count(QStringLiteral("COMPONENTE ")), 2);

    const QByteArray fila = MontarPedidoTexto(pedido, 7000, true, QStringLiteral("A VISTA"), data, VariantePedidoTexto::CestaBasica);
    // The length is given because the third byte is zero and would end a plain C string; the
    // literal is split before the 2, which the hexadecimal escape would otherwise swallow.
    EXPECT_TRUE(fila.startsWith(QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B", 14)));
    // The search starts at 20 to pass over the first heading, which comes right after the 14
    // opening bytes.
    const int segundo = int(fila.indexOf("Pedido de Venda", 20));
    ASSERT_GT(segundo, 0);
    EXPECT_EQ(fila.mid(segundo - 3, 3), QByteArray("\x0c\r\n"));
    // One form feed for two pages: it stands between them and none follows the last.
    EXPECT_EQ(fila.count('\x0c'), 1);
}

} // namespace
