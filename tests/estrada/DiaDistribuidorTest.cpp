// A distributor's day with the demo's first rows, end to end.
#include "estrada/EmissorNFeDemo.h"
#include "estrada/EstradaTeste.h"
#include "framework/session/DireitosMenu.h"

#include "finance/cash/ConciliacaoCaixa.h"
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/cash/ValidacaoEfetivacao.h"
#include "finance/titles/model/FechamentoCaixa.h"
#include "finance/titles/model/OrigemEfetivacao.h"
#include "framework/db/Consulta.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/CapacidadeCarregamento.h"
#include "logistics/loadings/ConsultaArvoreCarregamento.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/maps/MapaSeparacao.h"
#include "sales/invoicing/ServicoFaturamento.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/PainelItemPedido.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QMap>

namespace {

// Carries one order through the sales, loading, invoicing and cash services against the demo
// database, each block working on the rows the block before it left. The keys pedido,
// carregamento, nota and caixa link the blocks, so their order can't change. Expected values are
// worked out apart from the services: the typed lines give the weight and base units, the saved
// items give the total, and the stock is read before the order exists. An ASSERT guards what later
// steps depend on and ends the test, while an EXPECT lets the day go on.
class DiaDistribuidorTest : public EstradaTeste {};

// One line the distributor types: product, packaging, quantity.
struct LinhaDigitada {
    int produto;
    // Key of a uve row, not a multiplier: the gross weight and the number of base units are both
    // looked up through it.
    int embalagem;
    int quantidade;
};

} // namespace

// A distributor's day with the demo's first customer: an order of several items typed in the
// order window, approved, its separation map listing every item, assembled into a loading on
// its route within the vehicle's capacity, the loading mapped and invoiced (titles as the
// plan, stock movements as the items), the invoice's NF-e built, signed and valid, the
// invoice's instalments effectivated into the cash box and the cash box closed.
TEST_F(DiaDistribuidorTest, DiaDoDistribuidor)
{
    // One responder serves the whole test: its texts explain the failures in the order window, and
    // its count of unexpected dialogs is checked at the very end.
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    DesktopTeste desktop(QStringLiteral("file"));
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante();
    // the sale operation invoiced by loading that makes titles, a plan of several instalments
    const int operacao = OperacaoVendaComTitulos(), plano = PlanoParcelado(), cobranca = CobrancaBoletoDoCliente(cliente);
    ASSERT_TRUE(operacao > 0 && plano > 0 && cobranca > 0) << operacao << ' ' << plano << ' ' << cobranca;
    // the first three products, each in its first packaging
    QList<LinhaDigitada> linhas;
    {
        auto q = AbrirConsulta(QStringLiteral("select estprocod from est where estempparcod = 1 and estdispven = 'S' order by estprocod limit 3"));
        // Gives the lines the quantities 2, 3 and 4, so a quantity landing on the wrong line shows
        // up in the weight or stock checks.
        int n = 0;
        for (q->primeiro(); !q->eof(); q->proximo())
            linhas << LinhaDigitada{q->inteiro(QStringLiteral("estprocod")), PrimeiraEmbalagem(q->inteiro(QStringLiteral("estprocod"))), 2 + n++};
    }
    ASSERT_EQ(int(linhas.size()), 3);
    // The baseline has to be read before the order is typed, because the check after invoicing
    // compares against it product by product.
    QMap<int, Decimal> estoqueAntes;
    for (const LinhaDigitada &l : linhas) estoqueAntes[l.produto] = Estoque(l.produto).quantidade;

    int pedido = 0;
    {
        SCOPED_TRACE("pedido na janela de pedidos");
        // Declared ahead of the window so that it is already in place when TFormPV is constructed
        // and, as locals die in reverse order, is still there when the window is destroyed.
        TAberturaPorChave abertura(QStringLiteral("formpv"));   // made as the menu makes it
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.tbNovoClick();
        // The order has its key as soon as it is started, before any header field or item is
        // filled in; the later blocks find the order by this key.
        pedido = janela.PedidoAtual();
        ASSERT_GT(pedido, 0);
        ASSERT_TRUE(janela.EscolherCliente(cliente)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherRCA(rca)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherOperacao(operacao)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherPlano(plano)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherCobranca(cobranca)) << r.textos().join(u'|').toStdString();
        for (const LinhaDigitada &l : linhas) {
            SCOPED_TRACE(l.produto);
            // the code typed and left, as the user does
            janela.PainelItem->EditProCod->setText(QString::number(l.produto));
            ASSERT_TRUE(janela.PainelItem->EditProCodExit()) << r.textos().join(u'|').toStdString();
            // The packaging the panel settles on must be the one picked beforehand, since the
            // weight and the base units below are computed from that key.
            EXPECT_EQ(janela.PainelItem->ProdutoAtual().embalagem, l.embalagem);
            janela.PainelItem->EditQtde->setText(QString::number(l.quantidade));
            // Setting text from code raises no key event, so the handler that reacts to a typed
            // quantity is called by hand before the item is included.
            janela.PainelItem->EditQtdeKeyUp();
            ASSERT_TRUE(janela.PainelItem->IncluirItem()) << r.textos().join(u'|').toStdString();
        }
        // The answer is registered before the click because the test gets control back only when
        // tbGravarClick returns.
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(janela.tbGravarClick()) << r.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(Texto(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido), QStringLiteral("APROVADO"));
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("AA"));
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), int(linhas.size()));
    // the order's total from its items
    const Decimal totalItens = Numero(QStringLiteral("select sum(round(pviqtdeate * pvivlven, 2)) from pvi where pvipvcod = :0"), pedido);
    EXPECT_GT(totalItens, Decimal(0));
    EXPECT_EQ(Numero(QStringLiteral("select pvvltotalate from pv where pvcod = :0"), pedido), totalItens);
    // Gross weight per packaging times the packagings typed: 2 of 5.5 kg and 3 of 1 kg make 14 kg.
    // The printed map, the loading tree and the choice of vehicle are all held to this figure.
    Decimal peso;
    for (const LinhaDigitada &l : linhas)
        peso += Numero(QStringLiteral("select uvepesobruto from uve where uvecod = :0"), l.embalagem) * Decimal(l.quantidade);

    {
        SCOPED_TRACE("mapa de separação do pedido aprovado");
        // Removed first so that the text read back can only come from this print and not from an
        // earlier run.
        QFile::remove(ArquivoMapa());
        EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa, 0, QStringLiteral("(%1)").arg(pedido), PortaArquivo, false), TResultadoMapaTexto::Impresso);
        const QString mapa = LerMapa();
        // The spaces around the code matter: without them product 12 would also be found inside
        // 112 or 120.
        for (const LinhaDigitada &l : linhas)
            EXPECT_TRUE(mapa.contains(QStringLiteral(" %1 ").arg(l.produto))) << l.produto << '\n' << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QStringLiteral("Peso Bruto : %1 Kg").arg(peso.paraTextoBR(2)))) << mapa.toStdString();
    }

    int carregamento = 0;
    {
        SCOPED_TRACE("montagem do carregamento na rota");
        TFiltroMontagem filtro;
        filtro.empresaAtual = Empresa;
        filtro.usuario = UsuarioDemo;
        const QList<TPedidoArvore> candidatos = PedidosArvoreCarregamento(filtro);
        // Other orders may be waiting for a loading as well, so this one is found by its key. The
        // assertion that follows protects the dereferences of the iterator, which would be invalid
        // at end().
        const auto meu = std::find_if(candidatos.begin(), candidatos.end(), [&](const TPedidoArvore &p) { return p.pvcod == pedido; });
        ASSERT_NE(meu, candidatos.end());
        EXPECT_GT(meu->rota, 0);
        // The route is not typed anywhere in the order; it must be the one of the customer's
        // locality.
        EXPECT_EQ(meu->rota, Contar(QStringLiteral("select locrotacod from loc join cli on cliloccod = loccod where cliparcod = :0"), cliente));
        EXPECT_EQ(meu->valor, totalItens);
        EXPECT_EQ(meu->peso, peso);
        // the smallest vehicle that carries the order
        const int veiculo = Contar(QStringLiteral("select veicod from vei where vei_capacidade >= :0 order by vei_capacidade, veicod limit 1"),
                                   QVariant::fromValue(peso.paraTexto()));
        ASSERT_GT(veiculo, 0);
        const Decimal capacidade = Numero(QStringLiteral("select vei_capacidade from vei where veicod = :0"), veiculo);
        // The query accepts a capacity equal to the weight, so an exact fit must not count as
        // Superior either. With vehicles of 100 and 150, a weight of 120 picks the 150 and a
        // weight of 100 picks the 100.
        EXPECT_NE(AvaliarCapacidade(peso, capacidade), TAvisoCapacidade::Superior);
        TDadosCarregamento d;
        d.empresa = Empresa;
        d.usuario = UsuarioDemo;
        d.veiculo = veiculo;
        d.motorista = Contar(QStringLiteral("select min(motparcod) from mot"));
        d.pedidos = {pedido};
        const TResultadoCarregamento c = TGravacaoCarregamento().gravar(d);
        carregamento = c.carcod;
        ASSERT_GT(carregamento, 0);
        EXPECT_EQ(c.pedidos, 1);
        // Joining the loading moves the order on from AA, the status it had after approval.
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MT"));
    }

    {
        SCOPED_TRACE("mapa de separação do carregamento");
        // The order's own map was printed to this same file and lists the same products, so
        // leaving it there would let the checks pass without a new print.
        QFile::remove(ArquivoMapa());
        // The call below takes no port, unlike the layout call used for the single order, so the
        // file has to be chosen beforehand.
        EscolherArquivoNaImpressora();
        ImprimirMapaSeparacao(QString::number(carregamento), QString());
        const QString mapa = LerMapa();
        for (const LinhaDigitada &l : linhas)
            EXPECT_TRUE(mapa.contains(QStringLiteral(" %1 ").arg(l.produto))) << l.produto << '\n' << mapa.toStdString();
        // Printing by loading also changes data: the loading and its order both stand at MP
        // afterwards, and that is the state the invoicing starts from.
        EXPECT_EQ(Texto(QStringLiteral("select carsta from car where carcod = :0"), carregamento), QStringLiteral("MP"));
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP"));
    }

    int nota = 0;
    // Read once and reused, so the due dates are compared with the date actually given to the
    // invoice even if the run crosses midnight.
    const QDate emissao = QDate::currentDate();
    {
        SCOPED_TRACE("faturamento do carregamento");
        TServicoFaturamento s;
        s.programaNFe = QStringLiteral("nfe40-estrada-inexistente");
        // Answers yes to whatever the service asks, so the invoicing never waits for a user.
        s.perguntar = [](const QString &) { return true; };
        TDadosFaturamento d;
        d.emissao = emissao;
        d.saida = emissao;
        d.horaSaida = QTime(10, 0);
        // the bank slip the invoicing window's lookup offers for generic slips
        d.tipoCobrancaBoleto = BoletoDoFaturamento();
        const TResultadoFaturamento f = s.FaturarCarregamento(carregamento, d);
        ASSERT_TRUE(f.confirmado) << f.erro.toStdString() << '\n' << f.log.join(u'\n').toStdString();
        ASSERT_EQ(f.notas.size(), 1) << f.log.join(u'\n').toStdString();
        nota = f.notas.first();
        // the products are the order's items; the invoice adds the items' ST and IPI
        EXPECT_EQ(Numero(QStringLiteral("select nfvlpro from nf where nfcod = :0"), nota), totalItens);
        EXPECT_EQ(Numero(QStringLiteral("select sum(nfivl) from nfi where nfinfcod = :0"), nota), totalItens);
        // The inner coalesce keeps an item that has only one of the taxes: null + 5 is null, and
        // sum would skip it. The outer one turns a sum over no rows into 0. Items of 100 with ST 8
        // and no IPI give an invoice of 108.
        const Decimal impostos = Numero(QStringLiteral("select coalesce(sum(coalesce(nfivlicmsst, 0) + coalesce(nfivlipi, 0)), 0) from nfi where nfinfcod = :0"), nota);
        const Decimal totalNota = totalItens + impostos;
        EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota), totalNota);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        // titles as the plan: one instalment per day of the condition, due from the issue date,
        // summing to the invoice
        const QStringList dias = Texto(QStringLiteral("select plpgcondicao from plpg where plpgcod = :0"), plano).split(u';');
        auto t = AbrirConsulta(QStringLiteral("select cprpgdvenc, cprpgv from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                              "where cprnfcod = :0 order by cprpgcod"),
                               nota);
        QList<QDate> vencimentos;
        Decimal soma;
        for (t->primeiro(); !t->eof(); t->proximo()) {
            vencimentos << t->data(QStringLiteral("cprpgdvenc"));
            soma += t->decimal(QStringLiteral("cprpgv"));
        }
        // The sizes must agree before the loop, which indexes the due dates by the position of the
        // day count.
        ASSERT_EQ(vencimentos.size(), dias.size());
        for (int i = 0; i < dias.size(); ++i) EXPECT_EQ(vencimentos[i], emissao.addDays(dias[i].toInt())) << i;
        EXPECT_EQ(soma, totalNota);
        // the titles carry the operation's account and cost centre (their cheques may go into custody)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0 and (cpr_conta_id is null or cpr_cc_id is null)"), nota), 0);
        // each item left the stock once, by its quantity in base units
        for (const LinhaDigitada &l : linhas) {
            SCOPED_TRACE(l.produto);
            // Stock is kept in base units, so 3 packagings with a multiplier of 12 must take out
            // 36. A missing movement would sum to 0 and a repeated one to 72.
            const Decimal base = Numero(QStringLiteral("select uvemult from uve where uvecod = :0"), l.embalagem) * Decimal(l.quantidade);
            EXPECT_EQ(Numero(QStringLiteral("select coalesce(sum(estmvqtde * estmvuvemult), 0) from estmv where estmvdoccod = :0 and estmvtipo = 'NF' and estmvprocod = :1"),
                             {nota, l.produto}),
                      base);
            // Measured from before the order was typed, so it also shows that approval, loading
            // and map printing left no further change in the stock.
            EXPECT_EQ(Estoque(l.produto).quantidade, estoqueAntes[l.produto] - base);
        }
    }

    {
        SCOPED_TRACE("NF-e da nota do carregamento");
        EmissorNFeDemo emissor;
        ASSERT_TRUE(emissor.pronto());
        ConferirNFeDemo(emissor, nota);
    }

    const int caixa = Contar(QStringLiteral("select min(cxcod) from cx where cxempparcod = 1 and cxtipo = 'CAIXA'"));
    {
        SCOPED_TRACE("efetivação das parcelas");
        TDocumentoMarcado marcado;
        marcado.tipo = QStringLiteral("NF");
        marcado.empresa = Empresa;
        marcado.codigo = nota;
        // The document carries both the database key, in codigo, and the printed invoice number,
        // in numero; the two come from different columns.
        marcado.numero = Contar(QStringLiteral("select nfnum from nf where nfcod = :0"), nota);
        TDesdobramentoEfetivacao e;
        e.Carregar(OrigemNotaFiscal, {marcado});
        e.MarcarTodos(true);
        // The marked total must be the full invoice value, ST and IPI included, and not just the
        // products.
        EXPECT_EQ(e.TotalMarcado(), Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota));
        try {
            e.Efetivar(caixa, carregamento);
        } catch (const Excecao &x) {
            // Reports the exception's text and leaves the test at once, so the box is not checked
            // or closed after a failed effectivation.
            FAIL() << x.what();
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                        "where cprnfcod = :0 and cprpgsta <> 'E'"),
                         nota),
                  0);
    }

    {
        SCOPED_TRACE("conferência dos movimentos do caixa");
        // the day's movements are checked in the statement before the box closes
        QList<TMovimentoMarcado> movimentos;
        // Takes movements with status B that are not yet checked and whose cxmv_d_conc is no later
        // than today. One dated ahead stays out, and the whole list can therefore be empty.
        auto q = AbrirConsulta(QStringLiteral("select cxmvempparcod, cxmvcod, cxmvv from cxmv where cxmvcxcod = :0 and cxmvsta = 'B' "
                                              "and cxmvcheckdt is null and cxmv_d_conc <= current_date order by cxmvcod"),
                               caixa);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TMovimentoMarcado m;
            m.empresa = q->inteiro(QStringLiteral("cxmvempparcod"));
            m.codigo = q->inteiro(QStringLiteral("cxmvcod"));
            m.caixa = caixa;
            m.valor = q->decimal(QStringLiteral("cxmvv"));
            movimentos << m;
        }
        if (!movimentos.isEmpty()) {
            // The returned count must match the list, so a movement that was skipped is noticed
            // before the closing.
            EXPECT_EQ(TConciliacaoCaixa().Conciliar(movimentos, false), int(movimentos.size()));
        }
    }

    {
        SCOPED_TRACE("fechamento do caixa");
        TFechamentoCaixa f;
        try {
            f.Fechar(caixa, QDate::currentDate());
        } catch (const Excecao &x) {
            FAIL() << x.what();
        }
        // Exactly one closing dated today is expected for this box; a second one for the same day
        // would count 2.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf where cxfcxcod = :0 and cxfdfech = current_date"), caixa), 1);
    }
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}

