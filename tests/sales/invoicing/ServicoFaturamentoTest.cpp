/*
 * Runs the invoicing service on orders stored in the test database and checks both what it reports
 * and what it leaves in the tables. Tests create orders, change rows with direct SQL to reach the
 * case they want, and pass the order codes to faturar, which ties the service's callbacks to the
 * fixture and starts one run. Results are read back with queries that count rows or join values
 * into one text. Two tests make no run: one calls the date check directly, the other the query
 * behind the order list. The issuing program must be installed before a run that is expected to
 * start it.
 */
#include "FaturamentoTeste.h"

#include "framework/core/Decimal.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/ChecagemFaturamento.h"
#include "sales/invoicing/SelecaoPedidosFaturar.h"

namespace {

// Holds what the callbacks collect during a run. Both fields keep their content from one faturar
// call to the next within a test, so a test that calls it more than once sees the sum of its runs.
class ServicoFaturamentoTest : public BaseFaturamento {
protected:
    // A run over the orders that notes whether the NF-e program started while it was running.
    TResultadoFaturamento faturar(const QList<int> &pedidos, const TDadosFaturamento &d = Dados(), bool respostaAtraso = true)
    {
        // A new service for each call, so nothing set on it reaches the next run. The lambdas
        // below refer to this fixture and to a parameter of this call, which is sound because the
        // service ends with the call.
        TServicoFaturamento s;
        s.programaNFe = programaNFe();
        // The answer is the same for every question of the run; the texts are kept so that a test
        // can check which customer was asked about.
        s.perguntar = [&](const QString &pergunta) {
            perguntas << pergunta;
            return respostaAtraso;
        };
        // Looks for a start of the program each time the service registers a log line. The "or"
        // makes the flag stick: one start seen at an early line is still reported after the last
        // one.
        s.aoRegistrar = [&](const QString &) { iniciadoDurante = iniciadoDurante || !chamadasNFe().isEmpty(); };
        return s.FaturarPedidos(pedidos, d);
    }
    QStringList perguntas;
    bool iniciadoDurante = false;
};

TEST_F(ServicoFaturamentoTest, TresPedidosORecusadoFicaNoLogEOsOutrosViramNotas)
{
    instalarProgramaNFe();
    CriarPedido(91001, 901);
    CriarPedido(91002, 902);
    CriarPedido(91003, 904);
    // Blocks the customer of the middle order, so the test shows that the run goes on to 91003
    // after a refusal instead of stopping at it.
    ExecutarComando(QStringLiteral("update cli set clibloq = 'S' where cliparcod = 902"));

    const TResultadoFaturamento r = faturar({91001, 91002, 91003});
    // Stops here with the service's own text if the run failed; the table checks below would
    // otherwise give a row of failures with no cause.
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_TRUE(r.confirmado);
    // The whole log is compared, so order matters too. The refused order uses up no invoice
    // number: 91001 gets 101 and 91003 gets 102.
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("Nota Fiscal: 101 - Pedido 91001 faturado. Valor: 132,40"),
                                  QStringLiteral("Pedido 91002: o cliente 902 - CLIENTE DOIS está bloqueado."),
                                  QStringLiteral("Nota Fiscal: 102 - Pedido 91003 faturado. Valor: 132,40")}));

    // two invoices, each with one open "FT" history row, its items and the order's data
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfsta = 'FT' and nfempparcod = 900 and nfserie = '1' "
                                    "and nfnum in (101, 102) and nfpvcod in (91001, 91003) and nfopnfcod = 9001")),
              2);
    // The history row is tied to its invoice by number, series, customer and company together. A
    // null nfsdhf marks the row that is still open.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfnum = nfnum and nfsnfserie = nfserie "
                                    "and nfsnfparcod = nfparcod and nfsnfempparcod = nfempparcod where nfsnfsta = 'FT' and nfsdhf is null")),
              2);
    // Two invoices with two items, rice and beans, give 4 rows.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi join nf on nfinfcod = nfcod")), 4);
    // the older names carry the same values
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdemi = nfdtemi and nfvc = nfvl and nfvl = 132.40 "
                                    "and nfdsai = nfdtsai and nfhsai = '10:30'")),
              2);
    // batches: the earliest validity first, the expired one never
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(l.lotepartida || '=' || nfilotepqtde::numeric(10,0), ',' "
                                                        "order by nfilotenfcod, l.lotedtvenc) from nfilote join lote l on l.lotecod = nfilotelotecod"))),
              QStringLiteral("CEDO=15,TARDE=5,TARDE=20"));
    // The batch balance of the company falls with the batches written on the invoices. The list
    // above adds up to 20 for the first invoice (15 + 5) and 20 for the second, the 40 units of
    // rice that left the stock.
    EXPECT_EQ(Contar(QStringLiteral("select estloteqtde from estlote where estloteempparcod = 900 and estlotelotecod = 9001")), 875);
    EXPECT_EQ(Contar(QStringLiteral("select estloteqtde from estlote where estloteempparcod = 900 and estlotelotecod = 9003")), 85);
    // a receivable title per invoice whose instalments add up to the invoice
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join cpr on cprnfcod = nfcod and cprtipo = 'CRC' "
                                    "where (select sum(cprpgv) from cprpg where cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod) = nfvl "
                                    "and (select count(*) from cprpg where cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod) = 3")),
              2);
    // stock out: 2 x 20 rice and 2 x 3 beans, with their movements
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 900 and estprocod = 9001")), 960);
    // The beans went out with the rice, though they have no row in the batch list above.
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estempparcod = 900 and estprocod = 9002")), 494);
    // One movement for each invoice item, 2 x 2 = 4, tied to the invoice through the document
    // code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S' and estmvdoccod in (select nfcod from nf)")), 4);
    // the orders are invoiced with their history; the refused one is untouched
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvcod || pvsta, ',' order by pvcod) from pv"))),
              QStringLiteral("91001FT,91002AA,91003FT"));
    // Two open "FT" rows for three orders: the refused one gained none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvsta = 'FT' and pvsdhf is null")), 2);
    // the NF-e record for the issuing program, which starts once, after the run
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfe join nf on nfcod = nfenfcod and nfenfnum = nfnum")), 2);
    // The program runs apart from the test, so its call may be noted some time after the run
    // returns. Counting the calls without this wait would depend on timing.
    ASSERT_TRUE(EsperarChamadasPasta(pasta.path(), 1));
    EXPECT_EQ(chamadasNFe().size(), 1);
    // Both orders that passed registered their lines before the program was called.
    EXPECT_FALSE(iniciadoDurante);
}

// A failure is not treated like a refusal. A refused order is skipped and the others stay
// invoiced, whereas an error inside the third order also takes back the invoices of the first two.
TEST_F(ServicoFaturamentoTest, FalhaDentroDoFaturamentoDesfazTudoEAindaIniciaONFe)
{
    instalarProgramaNFe();
    CriarPedido(91001, 901);
    CriarPedido(91002, 902);
    CriarPedido(91003, 904);
    // the third order asks for more rice than the batches hold
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 200 where pvipvcod = 91003 and pviprocod = 9001"));
    // Run after the direct change of the quantity, so that the order reaches the service with
    // f_pv_totais applied to the 200 units.
    ExecutarComando(QStringLiteral("select f_pv_totais(91003)"));

    const TResultadoFaturamento r = faturar({91001, 91002, 91003});
    EXPECT_FALSE(r.confirmado);
    // last() needs at least one element, so an empty log has to end the test here.
    ASSERT_FALSE(r.log.isEmpty());
    // Compares the beginning of the message only; what follows the missing batches is left open.
    EXPECT_TRUE(r.log.last().startsWith(QStringLiteral("Erro no Faturamento do Pedido: 91003 - Produto 9001 sem lotes suficientes")))
        << r.log.last().toStdString();
    // The caller gets the failure twice, as the error and as the closing log line, with the same
    // text.
    EXPECT_EQ(r.erro, r.log.last());
    // The name goes into the text with arg because a table name cannot be a bound value; it comes
    // from the fixed list here. Zero rows in pvs also shows that the orders start without history
    // in this fixture.
    for (const char *tabela : {"nf", "nfi", "nfilote", "nfs", "cpr", "cprpg", "estmv", "estlotemv", "pvs", "nfe"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvsta = 'FT'")), 0);
    // The number counter is undone with the rest. It stands at 100, so the next invoice would
    // again be 101 and the failed run leaves no gap.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 900")), 100);
    // The start of the program does not depend on the commit: it is called even though no invoice
    // of this run remains.
    ASSERT_TRUE(EsperarChamadasPasta(pasta.path(), 1));
}

// Only the second order's customer is in arrears, yet a "no" also drops the first order, which had
// no problem of its own.
TEST_F(ServicoFaturamentoTest, NaoNaPerguntaDeAtrasoNaoGravaNadaNemMostraMensagem)
{
    CriarPedido(91001, 901);
    CriarPedido(91002, 902);
    // The due date is counted back from the server's clock, so the title is overdue on whatever
    // day the test runs.
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, docdevparcod, docsta, docdvenc, docv) "
                                   "values (99001, 900, 902, 'LA', now() - interval '10 days', 50)"));
    const TResultadoFaturamento r = faturar({91001, 91002}, Dados(), false);
    // An interruption is reported apart from an error: the flag is set while the error and the log
    // stay empty, so the caller has nothing to show.
    EXPECT_TRUE(r.interrompido);
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_TRUE(r.log.isEmpty());
    // Exactly one question, about customer 902. Customer 901 has no such title and is not asked
    // about.
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("O cliente: CLIENTE DOIS cliente possui títulos em atraso, deseja continuar?")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvsta = 'FT'")), 0);
}

// Calls the date check without any order. An empty message in the table means that the pair of
// dates is accepted.
TEST_F(ServicoFaturamentoTest, DatasDeEmissaoESaida)
{
    const QDate hoje = DataHoraServidor().date();
    // Offsets in days from today. The limits are met from both sides: 5 days between the dates
    // pass and 6 do not, an issue date of yesterday passes and the day before does not. With {0,
    // -1} the exit is before both today and the issue date, and the message about today wins; {1,
    // 0} has an exit of today, so only the comparison with the issue date can refuse it.
    const struct {
        int emissao, saida;
        const char *mensagem;
    } casos[] = {
        {0, 5, ""},
        {-1, 0, ""},
        {0, 6, "A data de Saída não pode ser cinco dias a mais do que data de Emissão."},
        {-2, 0, "A data de emissão não pode ser anterior à data de ontem."},
        {0, -1, "A data de saída não pode ser anterior à data atual."},
        {1, 0, "A data de Saída não pode ser anterior à data de Emissão."},
    };
    for (const auto &c : casos) {
        // Declared inside the loop, so a case that throws nothing compares as empty and not with
        // the text of the case before.
        QString mensagem;
        try {
            ValidarDatasFaturamento(hoje.addDays(c.emissao), hoje.addDays(c.saida), hoje);
        } catch (const Excecao &e) {
            mensagem = e.mensagem();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.emissao << " " << c.saida;
    }
}

TEST_F(ServicoFaturamentoTest, EntradaRecusadaNaoGravaNada)
{
    instalarProgramaNFe();
    // The order carries the generic slip, which makes the bank's slip a required input for
    // invoicing it.
    CriarPedido(91001, 901, Empresa, BoletoGenerico);
    const QDate hoje = DataHoraServidor().date();
    TDadosFaturamento seisDias = Dados();
    seisDias.saida = hoje.addDays(6);
    TDadosFaturamento anteontem = Dados();
    anteontem.emissao = hoje.addDays(-2);
    TDadosFaturamento comBoleto = Dados();
    comBoleto.tipoCobrancaBoleto = BoletoBanco;
    // One thing is wrong in each case. The date cases therefore carry the bank's slip, set on a
    // copy, so that the generic slip of the order cannot be the reason for the refusal.
    const struct {
        QList<int> pedidos;
        TDadosFaturamento dados;
        const char *mensagem;
        // Name of the input at fault, empty when the refusal points at none; of these cases only
        // the missing bank slip names one.
        const char *campo;
    } casos[] = {
        {{}, comBoleto, "Selecione pelo menos um pedido para ser faturado.", ""},
        {{91001}, Dados(), "Selecione uma cobrança boleto vinculada à um banco para os possíveís boletos genéricos.", "EditBol"},
        {{91001}, [&] { auto d = seisDias; d.tipoCobrancaBoleto = BoletoBanco; return d; }(),
         "A data de Saída não pode ser cinco dias a mais do que data de Emissão.", ""},
        {{91001}, [&] { auto d = anteontem; d.tipoCobrancaBoleto = BoletoBanco; return d; }(),
         "A data de emissão não pode ser anterior à data de ontem.", ""},
    };
    // The same order serves the cases in turn, which works because a refusal leaves it open; the
    // run after the loop still invoices it.
    for (const auto &c : casos) {
        const TResultadoFaturamento r = faturar(c.pedidos, c.dados);
        EXPECT_EQ(r.erro, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.campoErro, QString::fromUtf8(c.campo));
        EXPECT_FALSE(r.confirmado);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    // a refused input is no run: the issuing program is not started
    EXPECT_TRUE(chamadasNFe().isEmpty());

    // with the bank's slip the generic one is replaced on the invoice
    const TResultadoFaturamento r = faturar({91001}, comBoleto);
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select nftccod from nf")), BoletoBanco);
    // The three instalments take the bank's slip as well, not just the invoice header.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgtccod = :0"), BoletoBanco), 3);
}

// Nothing installs the program here. Its absence does not turn the run into an error: the invoice
// stays committed and the log gains one line after the invoice's own.
TEST_F(ServicoFaturamentoTest, ProgramaNFeAusenteEUmaLinhaDoLog)
{
    CriarPedido(91001, 901);
    const TResultadoFaturamento r = faturar({91001});
    EXPECT_TRUE(r.confirmado);
    EXPECT_TRUE(r.erro.isEmpty());
    // The size is asserted first because the next check reads index 1.
    ASSERT_EQ(r.log.size(), 2) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.log[1].startsWith(QStringLiteral("O programa \"") + programaNFe() + QStringLiteral("\" não foi encontrado"))) << r.log[1].toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 1);
}

TEST_F(ServicoFaturamentoTest, CadaPedidoGanhaCarregamentoProprioComNumeroSeguinte)
{
    ExecutarComando(QStringLiteral("update conf set confcarregpvsta = 'M' where confempparcod = 900"));
    CriarCarregamento(95000);
    // Gives the existing loading the number 41, so the two made by the run must be 42 and 43.
    ExecutarComando(QStringLiteral("update car set carnum = 41 where carcod = 95000"));
    CriarPedido(91001, 901);
    CriarPedido(91002, 902);
    const TResultadoFaturamento r = faturar({91001, 91002});
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_TRUE(r.log[0].startsWith(QStringLiteral("Carregamento: "))) << r.log[0].toStdString();
    // Reaches the loadings through the orders, which leaves 95000 out: no order points to it.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(carnum::text || carsta, ',' order by carnum) from car "
                                                        "where carcod in (select pvcarcod from pv)"))),
              QStringLiteral("42FT,43FT"));
    // each loading closes with one open "FT" row, and its invoice travels in it
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarsta = 'FT' and carsdhf is null")), 2);
    // The same count without the status. Together with the check above it shows that no loading
    // keeps an open row of another status.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carsdhf is null")), 2);
    // The invoice holds the loading in two columns, and both have to match the order's.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join pv on pvcod = nfpvcod where nfcarcod = pvcarcod and nfpvcarcod = pvcarcod")), 2);
}

// An index of 0.5 on the order yields a second order with an invoice of its own, worth half:
// 132.40 x 0.5 = 66.20.
TEST_F(ServicoFaturamentoTest, PedidoComIndiceGeraDuasNotas)
{
    CriarPedido(91001, 901);
    ExecutarComando(QStringLiteral("update pv set pvindice = 0.5 where pvcod = 91001"));
    const TResultadoFaturamento r = faturar({91001});
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_EQ(r.notas.size(), 2);
    // Contar reads a code here, not a count. The new order is found by its reference to 91001, and
    // its code is needed for the text expected below.
    const int novo = Contar(QStringLiteral("select pvcod from pv where pvrefpvcod = 91001"));
    ASSERT_GT(novo, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfpvcod || '=' || nfvl, ',' order by nfnum) from nf"))),
              QStringLiteral("91001=132.40,%1=66.20").arg(novo));
}

TEST_F(ServicoFaturamentoTest, FiltrosSaoValoresLigados)
{
    // the order list binds every typed code: an expression typed as a code matches nothing
    CriarPedido(91001, 901);
    CriarPedido(91002, 902);
    // Builds the selection and counts the rows it returns, so each filter is judged by its effect
    // on the two orders.
    auto contar = [](const TFiltrosPedidosFaturar &f) {
        const TFiltroSQL s = MontarSelecaoPedidosFaturar(Empresa, false, f);
        return AbrirConsulta(s.sql, QVariant(s.valores))->quantidadeLinhas();
    };
    TFiltrosPedidosFaturar f;
    EXPECT_EQ(contar(f), 2);
    // Bound as a value, this text equals no customer code. Pasted into the statement it would let
    // both orders through.
    f.cliente = QStringLiteral("1 or 1=1");
    EXPECT_EQ(contar(f), 0);
    f.cliente = QStringLiteral("902");
    EXPECT_EQ(contar(f), 1);
    // The customer is cleared first, so that from here on the date range alone narrows the list.
    f.cliente.clear();
    f.qualquerData = false;
    f.inicio = DataHoraServidor().date().addDays(-1);
    f.fim = f.inicio;
    EXPECT_EQ(contar(f), 0);
    // The range now runs from yesterday to today and takes in the orders made a moment ago: the
    // last day counts as a whole.
    f.fim = DataHoraServidor().date();
    EXPECT_EQ(contar(f), 2);
}

} // namespace

// A basket order: the invoice takes the order's number of baskets and each item the basket of
// its order item, which the basket form of the invoice prints.
TEST_F(ServicoFaturamentoTest, CestasDoPedidoPassamParaANota)
{
    instalarProgramaNFe();
    CriarPedido(91011, 901);
    CriarPedido(91012, 901);
    ExecutarComando(QStringLiteral("insert into cesta (cesta_id, cesta_descricao) values (9901, 'CESTA TESTE') on conflict do nothing"));
    // Only 91011 gets baskets, and below only its product 9001; 91012 shows that an order without
    // them passes zero and no basket.
    ExecutarComando(QStringLiteral("update pv set pv_qtde_cestas = 2 where pvcod = 91011"));
    ExecutarComando(QStringLiteral("update pvi set pvi_cesta_id = 9901 where pvipvcod = 91011 and pviprocod = 9001"));
    const TResultadoFaturamento r = faturar({91011, 91012});
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    const struct {
        int pedido, cestas;
        const char *itens;   // product=basket of the items
    } casos[] = {{91011, 2, "9001=9901,9002=0"}, {91012, 0, "9001=0,9002=0"}};
    for (const auto &c : casos) {
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select nf_qtde_cestas from nf where nfpvcod = :0"), c.pedido)), c.cestas) << c.pedido;
        // coalesce is needed because joining a null gives null, and string_agg skips nulls: an
        // item without a basket would vanish from the text instead of showing as "=0".
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfipprocod || '=' || coalesce(nfi_cesta_id, 0), ',' order by nfipprocod) "
                                                            "from nfi join nf on nfinfcod = nfcod where nfpvcod = :0"),
                                             c.pedido)),
                  QString::fromLatin1(c.itens))
            << c.pedido;
    }
}
