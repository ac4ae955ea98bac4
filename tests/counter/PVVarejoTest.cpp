// The cash-and-carry sale without its window: the defaults of "&Novo", the refusals before any
// write, the one-transaction save with its served quantities, the finalisation and client
// invoicing with the instalments left open for the settlement tab, the way back to "AA"
// when the invoicing fails, and two stations at once.
#include "counter/ecf/FormECF.h"
#include "counter/varejo/ConsultaPVVarejo.h"
#include "counter/varejo/EfetivacaoVarejo.h"
#include "counter/varejo/FormPVvarejo.h"
#include "counter/varejo/GravacaoPVVarejo.h"
#include "sales/invoicing/FaturamentoTeste.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/RegrasPrazoCredito.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/crud/BarraStatus.h"
#include "framework/output/ImpressaoRAV.h"

#include "framework/db/Consulta.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/data/FormatoCampo.h"
#include "framework/calendar/PrazosParcelas.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/devices/RetornoBematech.h"
#include "support/RespondedorDialogos.h"
#include "support/DireitosTeste.h"
#include <QColor>
#include <QMap>
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "support/EscolhaPesquisa.h"

#include <QFile>
#include "framework/data/CamposModelo.h"
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTabWidget>
#include <algorithm>
#include <atomic>
#include <thread>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

// Answers no to each question the save asks. Saves that pass it run on past the coupon's document
// question, where a yes would raise the refusal aimed at the "cpf" field
// (CupomSemDocumentoGuardaASerieDaImpressora shows both answers).
const auto kNaoVarejo = [](const QString &) { return false; };

// Company 900 of the invoicing fixtures: beans (9002, unit packaging 9021) with 10 units, the
// 30/60/90 plan, charge type CARTEIRA, operation 9001 with its series; rep 903.
class PVVarejoTest : public BaseFaturamento {
protected:
    // Lays the varejo rows over the invoicing fixture, then builds the three things a save needs
    // besides the order: the settings in conf, the simulated printer and the recorders that stand
    // in for real printing. The base set-up has to come first, because the updates below change
    // rows of company 900 and customer 901 that it created.
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        RespondedorDialogos::instancia().limpar();
        // The starting figures that later assertions count from: 10 beans in stock and none
        // reserved, so estqtderes read after a save is what that save holds. The limit of 100000
        // keeps credit out of the way except in the test that lowers it. The inserts do nothing on
        // a conflict, so a row that is already there keeps its values.
        ExecutarTodos({
            QStringLiteral("update est set estqtde = 10, estqtderes = 0 where estempparcod = 900 and estprocod = 9002"),
            QStringLiteral("insert into rca (rcaparcod) values (903) on conflict do nothing"),
            QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (905, 'OUTRO RCA', '') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (905) on conflict do nothing"),
            QStringLiteral("update cli set clilim = 100000, clicontricms = 'S' where cliparcod = 901"),
            QStringLiteral("update par set parcnpjcpf = '12345678000195' where parcod = 901"),
            QStringLiteral("update conf set conftravaprodutosemestoque = 'S', conf_efetiva_pvvarejo = 'S', confefetivarauto = 'S', "
                           "conf_ecf_usa_gaveta = 'S' where confempparcod = 900"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (9050, 'DINHEIRO', 'DH', 'S'), (9049, 'CHEQUE', 'CH', 'S') on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est) "
                           "values (211, 'VENDA BALCAO', 'S', 'GC', 'NF', 'S', 'N'), (9060, 'CUPOM', 'S', 'GC', 'CF', 'S', 'N') on conflict do nothing"),
        });
        // Read after the updates above, since conf is a copy held by the fixture. A test that
        // changes the conf table later and passes this object to a save has to load it again, as
        // NovoTomaOsPadroesEGavetaAbertaRecusa does; otherwise it hands over the settings from
        // before the change.
        conf = LerConfVarejo(Empresa);
        ecf = std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path());
        impressos.clear();
        // Printing is replaced by two recorders that append "NF|number" or "MAPA|orders" to
        // impressos. A test can then check both what was printed and, through an empty or
        // one-entry list, what was not.
        TImpressoesVarejo imp;
        imp.ImprimirNFBalcao = [this](int, int nota) { impressos << QStringLiteral("NF|%1").arg(nota); };
        imp.ImprimirMapaSeparacao = [this](int, const QString &pedidos) { impressos << QStringLiteral("MAPA|") + pedidos; };
        DefinirImpressoesVarejo(imp);
    }
    void TearDown() override
    {
        // The recorders capture this, so they are replaced by empty ones before the fixture goes
        // away; left in place they would point to a destroyed object when another test saves. The
        // dialog answers are cleared for the same kind of reason: an unused one must not answer a
        // dialog of the next test.
        DefinirImpressoesVarejo({});
        RespondedorDialogos::instancia().limpar();
        BaseFaturamento::TearDown();
    }
    // Runs the statements one by one in list order, so a later one may build on an earlier one.
    // The credit test relies on this: it inserts a clipp row if there is none and then updates it,
    // ending with the same values in either case.
    static void ExecutarTodos(const QStringList &sqls)
    {
        for (const QString &s : sqls) ExecutarComando(s);
    }
    // Reads the first value of a query as an integer. Despite the name it serves for more than
    // counts: order codes, the sequence's last value, the reserved quantity and the backend's
    // process id are read through it too.
    static int Contar(const QString &sql, const QVariant &a = QVariant()) { return ValorInteiro(SelecionarValor(sql, a)); }
    // The trim lets a column padded with blanks compare equal to a plain literal.
    static QString Texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)).trimmed(); }

    // a sale of beans at 7,10 (list 7,50) to customer 901
    TPedidoVarejo venda(const char *quantidade = "4")
    {
        TPedidoVarejo p;
        p.empresa = Empresa;
        p.rca = 903;
        p.cliente = 901;
        // Loads the customer's data into the order from the code already in p.cliente, so it must
        // follow that assignment. A test that changes the customer, or the customer's document in
        // the database, has to call it again for the order to see the change.
        CarregarClienteVarejo(p);
        p.cobranca = Carteira;
        p.plano = Plano;
        p.operacao = Operacao;
        // The day comes from the database server. The save refuses a programmed date before today,
        // so this is the earliest day it accepts; the case that subtracts one day from it falls
        // just outside.
        p.programado = DataHoraServidor().date();
        TItemVarejo i;
        i.produto = Feijao;
        i.embalagem = UnidadeFeijao;
        i.descricao = QStringLiteral("FEIJAO");
        i.quantidade = Decimal::deTexto(QString::fromLatin1(quantidade));
        i.tabela = Decimal::deTexto(u"7.50");
        i.venda = Decimal::deTexto(u"7.10");
        p.itens.push_back(i);
        // The header discount is the list value minus the sale value, so it agrees with the item
        // prices. For 4 units: 4 x 7,50 = 30,00 listed, 4 x 7,10 = 28,40 sold, discount 1,60. It
        // has to be computed after the item is in the order.
        p.desconto = p.subtotal() - p.total();
        return p;
    }
    // Saves and turns a refusal into its message; an empty string means the order was saved. The
    // order is taken by value, so the code given by the save stays in the copy and a caller that
    // needs it must look it up. Only ErroPVVarejo is caught: another kind of exception leaves the
    // function and fails the test.
    QString recusa(TPedidoVarejo p)
    {
        try {
            GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
        } catch (const ErroPVVarejo &e) {
            return e.mensagem();
        }
        return QString();
    }
    // Sets a condition of the simulated printer, such as drawer open or printer off, by creating
    // an empty file with that name in its folder. The condition lasts as long as the file does, so
    // a test that wants it to end has to remove the file.
    void sinalizar(const QString &arquivo)
    {
        QFile f(pastaEcf.path() + QLatin1Char('/') + arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList historico(int pedido) const
    {
        // Gives the order's status rows, oldest first, as "status|note|aberto" or
        // "status|note|fechado", where a row without an end time is the open one. Rows written in
        // one transaction can carry the same start time, so ctid breaks the tie. A missing note
        // becomes empty text; without coalesce the null would swallow the whole line.
        QStringList l;
        auto q = AbrirConsulta(QStringLiteral("select pvspvsta || '|' || coalesce(pvsobs, '') || '|' || case when pvsdhf is null then 'aberto' else 'fechado' end "
                                              "as h from pvs where pvspvcod = :0 order by pvsdhi, ctid"),
                               pedido);
        for (q->primeiro(); !q->eof(); q->proximo()) l << q->texto(QStringLiteral("h"));
        return l;
    }

    TConfVarejo conf;
    // The folder the simulated printer works in. It is declared before ecf, so it is destroyed
    // after it. The window tests install a second printer on this same folder and then read the
    // drawer's count through ecf, so both have to be built on the same path.
    QTemporaryDir pastaEcf;
    std::unique_ptr<TImpressoraFiscalSimulada> ecf;
    // What the recorders of SetUp noted, in printing order: "NF|" with the invoice's number,
    // "MAPA|" with the orders' codes.
    QStringList impressos;
};

// Only the customer and the cash box are configured here, so the other defaults have to be worked
// out. Plan 9001 is put at 60 days and the new plan 9051 at 0, which makes 9051 the one with the
// shortest term.
TEST_F(PVVarejoTest, NovoTomaOsPadroesEGavetaAbertaRecusa)
{
    ExecutarTodos({QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (9051, 'A VISTA', '0', 1, 'S', 0)"),
                   QStringLiteral("update plpg set plpgpzmedio = 60 where plpgcod = 9001"),
                   QStringLiteral("insert into cx (cxcod, cxdes) values (9070, 'CAIXA LOJA') on conflict do nothing"),
                   QStringLiteral("update conf set conf_cli_pvvarejo = 901, conf_cx_pvvarejo = 9070 where confempparcod = 900")});
    // The logged employee is a global that NovoPedidoVarejo falls back on when the company names
    // no representative, so it must be set before the call.
    ParceiroUsuarioLogado = 903;
    conf = LerConfVarejo(Empresa);
    const TPedidoVarejo p = NovoPedidoVarejo(conf, *ecf);
    EXPECT_EQ(p.cliente, 901);
    EXPECT_EQ(p.rca, 903);          // none set: the logged employee as representative
    EXPECT_EQ(p.operacao, 211);     // none set
    // The cheque type 9049 has the lower code, so getting 9050 shows that the choice goes by the
    // document kind 'DH' and not by the code alone.
    EXPECT_EQ(p.cobranca, 9050);    // the first cash charge type
    EXPECT_EQ(p.plano, 9051);       // fewest days
    EXPECT_EQ(p.caixa, 9070);
    EXPECT_EQ(p.documentoCliente, QStringLiteral("12345678000195"));
    EXPECT_FALSE(p.orcamento);

    // The same settings worked a moment ago, so the refusal that follows can come only from the
    // drawer file created here. It stays in the folder to the end of the test.
    sinalizar(TImpressoraFiscalSimulada::ArquivoGavetaAberta);
    QString erro;
    try {
        NovoPedidoVarejo(conf, *ecf);
    } catch (const ErroPVVarejo &e) {
        erro = e.mensagem();
    }
    EXPECT_EQ(erro, QStringLiteral("A gaveta está aberta, feche a gaveta e tenta novamente."));
    // without the drawer setting the drawer is never asked
    conf.gaveta = false;
    // The drawer file is still there; only the flag in the conf object changed. The call therefore
    // passes because the check is skipped, not because the drawer reads as shut.
    EXPECT_NO_THROW(NovoPedidoVarejo(conf, *ecf));
}

// The full course of a sale that the stock covers: 4 of the 10 units, saved, finalised and
// invoiced by one call. The save writes the new code back into p, which the queries below use to
// find the order's rows.
TEST_F(PVVarejoTest, AprovadoComEstoqueFinalizadoEFaturadoComParcelasAbertas)
{
    TPedidoVarejo p = venda("4");
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    ASSERT_GT(p.pedido, 0);
    EXPECT_TRUE(r.finalizado);
    // Asserted rather than expected, because the checks below take the first element of r.notas,
    // and that list has an element only if the invoicing went through. On failure the invoicing's
    // own error text is printed.
    ASSERT_TRUE(r.faturado) << r.erroFaturamento.toStdString();
    ASSERT_EQ(r.notas.size(), 1);
    EXPECT_EQ(r.barraStatus, QStringLiteral("Pedido gravado com sucesso."));
    EXPECT_TRUE(r.cortes.isEmpty());
    // approved, finalised, then invoiced: only the invoice's row stays open
    EXPECT_EQ(historico(p.pedido),
              (QStringList{QStringLiteral("AA|Pedido Aceito e Aprovado|fechado"), QStringLiteral("FN|Pedido Finalizado|fechado"),
                           QStringLiteral("FT|Pedido Faturado pelo sistema.|aberto")}));
    EXPECT_EQ(Texto(QStringLiteral("select pvcanal from pv where pvcod = :0"), p.pedido), QStringLiteral("BL"));
    EXPECT_EQ(Texto(QStringLiteral("select pvca from pv where pvcod = :0"), p.pedido), QStringLiteral("BL"));
    // the invoice of this origin, its instalments open although the company settles automatically
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfippcod = :0"), p.pedido), 1);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from cprpg g join cpr c on c.cprempparcod = g.cprpgcprempparcod and c.cprcod = g.cprpgcprcod "
                                    "where c.cprnfcod = :0 and g.cprpgsta = 'A'"),
                     r.notas.front()),
              0);
    EXPECT_EQ(NotaParcelasAbertasVarejo(p.pedido, Empresa), r.notas.front());
    // One entry only: the invoice was printed and no separation map.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("NF|%1").arg(r.notas.front())});
    EXPECT_EQ(Texto(QStringLiteral("select clibloqauto from cli where cliparcod = 901")), QStringLiteral("S"));
    EXPECT_EQ(Contar(QStringLiteral("select cliultpvcod from cli where cliparcod = 901")), p.pedido);
    // the order's code from the one global sequence
    EXPECT_EQ(Contar(QStringLiteral("select last_value from pv_pvcod_seq")), p.pedido);
}

// The settlement tab: the sale's open instalments by their charge types, loading 0; then the
// drawer opens; typed documents that add up settle too (the change is the window's figure).
TEST_F(PVVarejoTest, EfetivacaoNoLocalAbreAGaveta)
{
    // The charge type of the instalments, 9001, gets both flags, because this settlement runs on
    // the instalments' own charge types. The next test sets them on 9050 instead, the type of the
    // document it types. The cash box 9070 is created for company 900.
    ExecutarTodos({QStringLiteral("update tc set tcbaidoc = 'S', tclancx = 'S' where tccod = 9001"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (9070, 900, 'CAIXA LOJA', 'CAIXA') on conflict do nothing")});
    TPedidoVarejo p = venda("4");
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    ASSERT_TRUE(r.faturado) << r.erroFaturamento.toStdString();
    const QString abertas = QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                           "where cprnfcod = :0 and cprpgsta = 'A'");
    // The count before settling is the yardstick for the rest: it must be unchanged after the
    // refused attempt, reach 0 after the accepted one, and reappear as the count of instalments
    // with status 'E'.
    const int parcelas = Contar(abertas, r.notas.front());
    ASSERT_GT(parcelas, 0);
    TDesdobramentoEfetivacao pagina;
    // The page is loaded from the invoice that NotaParcelasAbertasVarejo finds for the order. That
    // function gives 0 once no instalment is open, and loading with 0 returns false, which is how
    // the tab knows there is nothing to settle.
    ASSERT_TRUE(CarregarEfetivacaoVarejo(pagina, NotaParcelasAbertasVarejo(p.pedido, Empresa), Empresa));
    // nothing marked on load: the cashier marks what is paid now
    EXPECT_EQ(pagina.QuantidadeMarcadas(), 0);
    pagina.MarcarTodos(true);
    EXPECT_EQ(pagina.QuantidadeMarcadas(), parcelas);
    // 4 x 7,10 = 28,40: the instalments add up to the sale with no cent lost in the split. The
    // change then is 30,00 - 28,40 = 1,60, worked out from what was served.
    EXPECT_EQ(pagina.TotalMarcado(), Decimal::deTexto(u"28.40"));
    EXPECT_EQ(TrocoVarejo(Decimal(30), p.atendido()), Decimal::deTexto(u"1.60"));
    // no cash box: refused, nothing settled, the drawer untouched
    EXPECT_THROW(EfetivarParcelasVarejo(pagina, 0, conf, *ecf), ErroPVVarejo);
    EXPECT_EQ(Contar(abertas, r.notas.front()), parcelas);
    EXPECT_EQ(ecf->AcionamentosGaveta(), 0);
    EfetivarParcelasVarejo(pagina, 9070, conf, *ecf);
    EXPECT_EQ(Contar(abertas, r.notas.front()), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprnfcod = :0 and cprpgsta = 'E'"),
                     r.notas.front()),
              parcelas);
    // One pulse for the whole settlement, although several instalments were settled. The simulated
    // drawer then reads as open, the state in which NovoPedidoVarejo refuses a new sale.
    EXPECT_EQ(ecf->AcionamentosGaveta(), 1);
    EXPECT_TRUE(GavetaAberta(*ecf));
    // nothing left: the tab stays idle
    TDesdobramentoEfetivacao depois;
    EXPECT_EQ(NotaParcelasAbertasVarejo(p.pedido, Empresa), 0);
    EXPECT_FALSE(CarregarEfetivacaoVarejo(depois, NotaParcelasAbertasVarejo(p.pedido, Empresa), Empresa));
}

// Paid with a typed document for the whole (the change is paid minus attended): settled too,
// outside any loading.
TEST_F(PVVarejoTest, EfetivacaoComDocumentoDigitado)
{
    ExecutarTodos({QStringLiteral("update tc set tcbaidoc = 'S', tclancx = 'S' where tccod = 9050"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (9070, 900, 'CAIXA LOJA', 'CAIXA') on conflict do nothing")});
    TPedidoVarejo p = venda("4");
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    ASSERT_TRUE(r.faturado) << r.erroFaturamento.toStdString();
    // The title gets its account and cost centre before the page is loaded, so the loaded rows
    // carry them and the typed document can take them from there.
    ExecutarComando(QStringLiteral("update cpr set cpr_conta_id = 1, cpr_cc_id = 1 where cprnfcod = :0"), r.notas.front());
    TDesdobramentoEfetivacao pagina;
    ASSERT_TRUE(CarregarEfetivacaoVarejo(pagina, r.notas.front(), Empresa));
    pagina.MarcarTodos(true);
    // The steps follow the cashier's: a new document row, its charge type, then leaving that
    // field, which fills in the value from the marked instalments. The marking must come first, as
    // the 28,40 proposed is the marked total. Posting the row at the end puts it among the
    // documents that the settlement reads.
    pagina.NovoDocumento();
    pagina.Documentos.campo(QStringLiteral("doctccod")).definirValor(9050);
    pagina.SairCobranca();
    EXPECT_EQ(ValorDecimal(pagina.Documentos.campo(QStringLiteral("docv")).valor()), Decimal::deTexto(u"28.40"));
    pagina.Documentos.gravar();
    // 50,00 - 28,40 = 21,60. The change does not enter the document, whose value stays at 28,40
    // and so matches the marked instalments.
    EXPECT_EQ(TrocoVarejo(Decimal(50), p.atendido()), Decimal::deTexto(u"21.60"));
    EfetivarParcelasVarejo(pagina, 9070, conf, *ecf);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprnfcod = :0 and cprpgsta = 'A'"),
                     r.notas.front()),
              0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 900")), 1);
    EXPECT_EQ(ecf->AcionamentosGaveta(), 1);
}

// Two sales of 4 units against a stock of 0 and then of 3. The first is no exception: the order is
// stored with status "RE" and its code, and the reason comes back in the result. The second is
// served in part and goes on to the invoice.
TEST_F(PVVarejoTest, NadaDisponivelRecusaEParteDisponivelCorta)
{
    ExecutarComando(QStringLiteral("update est set estqtde = 0 where estempparcod = 900 and estprocod = 9002"));
    TPedidoVarejo p = venda("4");
    TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    EXPECT_EQ(r.status, QStringLiteral("RE"));
    EXPECT_EQ(r.mensagens, QStringList{QStringLiteral("Nenhum Item foi atendido. Pedido Recusado.")});
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Pedido Recusado.")));
    EXPECT_FALSE(r.faturado);
    // A single row, still open: the order goes straight to "RE" without having been approved or
    // finalised, which is why there is no invoice item either.
    EXPECT_EQ(historico(p.pedido), QStringList{QStringLiteral("RE|Pedido Recusado|aberto")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfippcod = :0"), p.pedido), 0);

    ExecutarComando(QStringLiteral("update est set estqtde = 3 where estempparcod = 900 and estprocod = 9002"));
    TPedidoVarejo parte = venda("4");
    r = GravarPedidoVarejo(parte, conf, *ecf, kNaoVarejo);
    // 3 of the 4 units are served, and the report of cuts shows 3 x 7,10 = 21,30 as the attended
    // value. The success text of the status bar is left empty when there are cuts to show.
    EXPECT_EQ(parte.itens.front().atendida, Decimal(3));
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :")));
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Valor Atendido : ")));
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("21,30")));
    EXPECT_TRUE(r.barraStatus.isEmpty());
    ASSERT_TRUE(r.faturado) << r.erroFaturamento.toStdString();
    // The invoice carries the served quantity, not the 4 that were ordered.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(nfiqtde) from nfi where nfippcod = :0"), parte.pedido)), Decimal(3));
}

// A term sale is held to the customer's credit by what it serves, not by what it orders; the
// saved order keeps the customer's area and group and the customer's price column with its
// extension days.
TEST_F(PVVarejoTest, CreditoPeloAtendidoEAreaGrupoEColunaGravados)
{
    // Stock of 3 makes the served value differ from the ordered one, and a plan of 60 days makes
    // this a sale on credit. The clipp row gives customer 901 column 97 and 15 extension days on
    // plan 9001, the values expected in the saved order.
    ExecutarTodos({QStringLiteral("update est set estqtde = 3 where estempparcod = 900 and estprocod = 9002"),
                   QStringLiteral("update plpg set plpgpzmedio = 60 where plpgcod = 9001"),
                   QStringLiteral("update cli set cli_av_codigo = 11, cli_cg_codigo = 12 where cliparcod = 901"),
                   QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clippprorrog) values (901, 9001, 97, 15) on conflict do nothing"),
                   QStringLiteral("update clipp set clippclpcod = 97, clippprorrog = 15 where clippcliparcod = 901 and clippppcod = 9001")});
    // 4 ordered at 7,10 (28,40), 3 served (21,30)
    struct Caso {
        const char *nome;
        Decimal folga;      // the limit over what is available now, minus 21,30
        bool aceito;
    };
    const Caso casos[] = {{"atendido acima do crédito", Decimal::deTexto(u"-0.01"), false}, {"pedido acima, atendido dentro", Decimal::deTexto(u"3.70"), true}};
    for (const Caso &c : casos) {
        // Sets the limit so that the available credit becomes 21,30 plus the margin, whatever it
        // was before: taking away the present credit brings it to zero and the rest is added on
        // top. Margin -0,01 leaves 21,29, one cent short of the 21,30 served; margin 3,70 leaves
        // 25,00, below the 28,40 ordered but above the served value.
        ExecutarComando(QStringLiteral("update cli set clilim = clilim - cast(:0 as numeric) + 21.30 + cast(:1 as numeric) where cliparcod = 901"),
                        {QVariant::fromValue(CreditoDisponivel(901, 0)), QVariant::fromValue(c.folga)});
        const int antes = Contar(QStringLiteral("select count(*) from pv"));
        TPedidoVarejo p = venda("4");
        const QString erro = recusa(p);
        if (!c.aceito) {
            EXPECT_EQ(erro, QStringLiteral("Valor ultrapassa o limite de crédito disponível.")) << c.nome;
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv")), antes) << c.nome;
            // A refusal for credit must leave no reservation behind. The next case depends on it
            // too, since it needs the same 3 units free.
            EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 0) << c.nome;
            continue;
        }
        EXPECT_TRUE(erro.isEmpty()) << c.nome << " " << erro.toStdString();
        // recusa() worked on a copy, so the new code is read as the highest one in pv.
        const int pedido = Contar(QStringLiteral("select max(pvcod) from pv"));
        // The four columns are joined into one text. In SQL a null in one of them makes the whole
        // result null, so the comparison also fails when a column was left unsaved.
        EXPECT_EQ(Texto(QStringLiteral("select pv_av_codigo || '/' || pv_cg_codigo || '/' || pvclpcodate || '/' || pvclippprorrog from pv where pvcod = :0"),
                        pedido),
                  QStringLiteral("11/12/97/15"))
            << c.nome;
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvtate from pv where pvcod = :0"), pedido)), Decimal::deTexto(u"21.30")) << c.nome;
    }
}

// The order is committed before the invoicing is tried, so a failure there cannot undo the save.
// Instead the status is moved back from "FN" to "AA", which leaves an approved order that can be
// taken up again.
TEST_F(PVVarejoTest, FalhaNoFaturamentoVoltaAAeNadaImprime)
{
    ExecutarComando(QStringLiteral("delete from el where elempparcod = 900"));   // no series: the invoicing fails
    TPedidoVarejo p = venda("2");
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    // finalizado reports that the finalisation took place and stays true; status is the field that
    // tells where the order ended.
    EXPECT_TRUE(r.finalizado);
    EXPECT_FALSE(r.faturado);
    EXPECT_EQ(r.status, QStringLiteral("AA"));
    EXPECT_FALSE(r.erroFaturamento.isEmpty());
    EXPECT_TRUE(impressos.isEmpty());
    const QStringList h = historico(p.pedido);
    // Asserted, since the next lines index the list. The step back is a third row added to the
    // history: the "FN" row is closed, not erased.
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[1], QStringLiteral("FN|Pedido Finalizado|fechado"));
    EXPECT_EQ(h[2], QStringLiteral("AA|Pedido retornado AA devido a um erro no faturamento|aberto"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 900")), 0);
    // the stock stays held by the approved order
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 2);
}

TEST_F(PVVarejoTest, FalhaNaGravacaoNadaEscreveNemFinaliza)
{
    // The trigger makes the insert into the status history fail, so the error strikes inside the
    // save's transaction. The counts below then show whether order, items and reservation were
    // rolled back together.
    ExecutarTodos({QStringLiteral("create function f_teste_falha_pvs() returns trigger language plpgsql as $$ begin raise exception 'falha de teste'; end $$"),
                   QStringLiteral("create trigger pvs_teste_falha before insert on pvs for each row execute function f_teste_falha_pvs()")});
    const int antes = Contar(QStringLiteral("select count(*) from pv"));
    TPedidoVarejo p = venda("2");
    const QString erro = recusa(p);
    // The database's own text reaches the user in the refusal, and it arrives as ErroPVVarejo, the
    // only type that recusa() catches.
    EXPECT_TRUE(erro.contains(QStringLiteral("falha de teste"))) << erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv")), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pviprocod = 9002")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 0);
    EXPECT_EQ(p.pedido, 0);
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(PVVarejoTest, RecusasAntesDeGravar)
{
    ExecutarComando(QStringLiteral("update cli set cli_valorminped = 100 where cliparcod = 902"));
    // Customer 906 has a minimum order of 100,00 and a limit of 1000, so an order of 2 x 7,10 =
    // 14,20 meets the minimum value as its obstacle, not the credit.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (906, 'CLIENTE MINIMO', '98765432000198') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_valorminped, clilim) values (906, 100, 1000) on conflict do nothing"));
    struct Caso {
        const char *nome;
        // Applied to a fresh, valid sale of 2 units, so the refusal can only come from the one
        // thing the row spoils.
        std::function<void(TPedidoVarejo &)> preparar;
        QString mensagem;
    };
    const Caso casos[] = {
        {"programado antes de hoje", [](TPedidoVarejo &p) { p.programado = p.programado.addDays(-1); },
         QStringLiteral("A data de programação de um pedido deve ser igual ou posterior à data de hoje.")},
        {"abaixo do mínimo do cliente", [](TPedidoVarejo &p) { p.cliente = 906; CarregarClienteVarejo(p); },
         QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido , definido nos Dados Gerenciais desse cliente .\r\n"
                        "Valor Mínimo para Pedido atual:100,00.")},
        {"RCA igual ao alternativo", [](TPedidoVarejo &p) { p.rcaAlternativo = p.rca; },
         QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo .")},
        {"desconto igual ao subtotal", [](TPedidoVarejo &p) { p.itens.front().venda = Decimal(); p.desconto = p.subtotal(); },
         QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido")},
        {"quantidade fracionada", [](TPedidoVarejo &p) { p.itens.front().quantidade = Decimal::deTexto(u"1.5"); },
         QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores fracionados!\r\n"
                        "Se você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e marque a "
                        "opção \"usar quantidade fracionada.\" ")},
        {"sem itens", [](TPedidoVarejo &p) { p.itens.clear(); }, QStringLiteral("Um Pedido deve ter ao menos um Item lançado.")},
        {"cupom com a impressora desligada", [this](TPedidoVarejo &p) {
             // The document is filled in so that the save has no question to ask and gets as far
             // as the printer. The file that turns the printer off is not removed, so this row has
             // to stay the last: rows after it would run against a printer that is off.
             p.operacao = 9060;
             p.cpfCnpjECF = QStringLiteral("123.456.789-09");
             sinalizar(TImpressoraFiscalSimulada::ArquivoDesligada);
         },
         QStringLiteral("Impressora Desligada ou Desconectada")},
    };
    const int antes = Contar(QStringLiteral("select count(*) from pv"));
    for (const Caso &c : casos) {
        TPedidoVarejo p = venda("2");
        c.preparar(p);
        EXPECT_EQ(recusa(p), c.mensagem) << c.nome;
    }
    // Checked once after the whole table: no row may have left an order or a reservation,
    // whichever check refused it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv")), antes);
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 0);

    // the item entry checks the price before the quantity and the basket (PedidoECFTest holds
    // those on a priced product): a product without a price in the customer's book is refused
    TPedidoVarejo p = venda("2");
    // Tries to add an item and gives back the refusal's message, empty if the item went in. The
    // quantity goes as typed text, with a comma for decimals, since parsing it is part of what the
    // entry does.
    const auto item = [&](const QString &qtde, int cesta) {
        try {
            AdicionarItemVarejo(p, conf, Feijao, UnidadeFeijao, qtde, cesta);
        } catch (const ErroPVVarejo &e) {
            return e.mensagem();
        }
        return QString();
    };
    for (const char *q : {"1", "1,5", "0"})
        EXPECT_EQ(item(QString::fromLatin1(q), 5), QStringLiteral("Este produto está sem valor para venda. Escolha outro produto.")) << q;
    // Still the one item that venda() put there; a refused entry adds nothing to the order.
    EXPECT_EQ(p.itens.size(), 1u);
    // header discounts at or above the whole
    const auto desconto = [&](const std::function<void()> &f) {
        try {
            f();
        } catch (const ErroPVVarejo &e) {
            return e.mensagem();
        }
        return QString();
    };
    EXPECT_EQ(desconto([&] { AplicarDescontoPercentualVarejo(p, Decimal(100)); }), QStringLiteral("Só é possível conceder um desconto menor que 100%"));
    EXPECT_EQ(desconto([&] { AplicarDescontoValorVarejo(p, p.subtotal()); }), QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"));
    // 10 % spread over the items from their list prices, to the cent
    AplicarDescontoPercentualVarejo(p, Decimal(10));
    // 2 x 7,50 = 15,00 listed, less 10 % is 6,75 a unit and 13,50 in all, discount 1,50. Starting
    // from the earlier sale price of 7,10 would have given 12,78, so a new header discount
    // replaces the old one.
    EXPECT_EQ(p.total(), Decimal::deTexto(u"13.50"));
    EXPECT_EQ(p.desconto, Decimal::deTexto(u"1.50"));
}

TEST_F(PVVarejoTest, CupomSemDocumentoGuardaASerieDaImpressora)
{
    TPedidoVarejo p = venda("1");
    p.operacao = 9060;
    // Ties the coupon operation 9060 to company 900, so that the sale can be invoiced under it.
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9060, 9001) on conflict do nothing"));
    QStringList perguntas;
    // The question function records the text and answers no. The question comes although the
    // customer's register has a document, because it is the coupon's own field, cpfCnpjECF, that
    // is empty.
    GravarPedidoVarejo(p, conf, *ecf, [&perguntas](const QString &t) {
        perguntas << t;
        return false;
    });
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja informar o CNPJ/CPF do cliente.")});
    QString serie;
    ecf->NumeroSerie(serie);
    EXPECT_EQ(Texto(QStringLiteral("select pvecfnumserie from pv where pvcod = :0"), p.pedido), serie.trimmed());
    // answering yes stops the save where the document is typed
    TPedidoVarejo outro = venda("1");
    outro.operacao = 9060;
    QString campo;
    try {
        // Calls the save directly instead of through recusa(), since the test needs the
        // exception's field and the order itself. campo() names the edit that the window should
        // focus, and the code staying 0 shows that the save stopped before writing.
        GravarPedidoVarejo(outro, conf, *ecf, [](const QString &) { return true; });
    } catch (const ErroPVVarejo &e) {
        campo = e.campo();
    }
    EXPECT_EQ(campo, QStringLiteral("cpf"));
    EXPECT_EQ(outro.pedido, 0);
}

// The order's dot-matrix copy of a 40-item quotation: to "<Arquivo>" 28 items on the first
// page, the header again on the second, no control code; to a queue the set-up first.
TEST_F(PVVarejoTest, CopiaMatricialDeQuarentaItens)
{
    // Products 9100 to 9139, each with a packaging numbered 91000 to 91039 and 50 units in stock.
    // The "91" they begin with is what the line count further down looks for, so the codes cannot
    // be moved freely.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes, proncm) select 9100 + g, 'ITEM ' || g, '10063021' from generate_series(0, 39) g"),
                   QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) select 91000 + g, 9100 + g, 'UNIDADE', 1, 'P', 'UN' "
                                  "from generate_series(0, 39) g"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estgtcode, estgtcodi) select 900, 9100 + g, 50, 9001, 9001 "
                                  "from generate_series(0, 39) g")});
    TPedidoVarejo p = venda("1");
    // A quotation ends in "AP": it is stored but neither finalised nor invoiced, so the test needs
    // no invoicing data for the 40 new products.
    p.orcamento = true;
    p.itens.clear();
    for (int g = 0; g < 40; ++g) {
        TItemVarejo i;
        i.produto = 9100 + g;
        i.embalagem = 91000 + g;
        i.quantidade = Decimal(1);
        i.tabela = Decimal(10);
        i.venda = Decimal(10);
        p.itens.push_back(i);
    }
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    EXPECT_EQ(r.status, QStringLiteral("AP"));
    EXPECT_FALSE(r.finalizado);
    EXPECT_EQ(historico(p.pedido), QStringList{QStringLiteral("AP|Pedido Aceito e Pendente|aberto")});
    const QString arquivo = ImprimirPedidoTexto(QStringLiteral("<Arquivo>"), p.pedido, Empresa, QStringLiteral("30/60/90"));
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/Pedido.txt"))) << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    EXPECT_FALSE(dados.contains('\f'));
    EXPECT_FALSE(dados.contains('\x1b'));
    // Counts the items page by page. A line starting with "Pedido de Venda" is the header and
    // opens a new page; a line starting with "91" is an item, as the product codes begin so. The
    // result 28 and 12 makes up the 40 items.
    QList<int> itensPorPagina;
    for (const QString &l : QString::fromUtf8(dados).split(QStringLiteral("\r\n"))) {
        if (l.startsWith(QStringLiteral("Pedido de Venda"))) itensPorPagina << 0;
        else if (!itensPorPagina.isEmpty() && l.startsWith(QStringLiteral("91"))) ++itensPorPagina.last();
    }
    EXPECT_EQ(itensPorPagina, (QList<int>{28, 12}));
    // The same order composed for a printer queue: here the text begins with an escape code, and
    // the two pages share a single form feed. The file version above holds neither character.
    const QByteArray fila = MontarPedidoTexto(p.pedido, Empresa, true, QStringLiteral("30/60/90"), QStringLiteral("Cidade, 14 de dezembro de 2026"));
    EXPECT_TRUE(fila.startsWith(QByteArray("\x1b", 1)));
    EXPECT_EQ(fila.count('\f'), 1);
}

// The window offscreen: "&Novo" with the company's defaults, a refused save that stays in
// edit, the save that invoices and opens the settlement tab, the settlement and the drawer,
// and the printer's readings.
TEST_F(PVVarejoTest, JanelaGravaFaturaEEfetiva)
{
    ExecutarTodos({QStringLiteral("update tc set tcbaidoc = 'S', tclancx = 'S' where tccod = 9001"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (9070, 900, 'CAIXA LOJA', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("update conf set conf_cli_pvvarejo = 901, conf_rca_pvvarejo = 903, conf_opnf_pvvarejo = 9001, conf_tc_pvvarejo = 9001, "
                                  "conf_pp_pvvarejo = 9001, conf_cx_pvvarejo = 9070 where confempparcod = 900")});
    // Hands the window a printer of its own on the fixture's folder. The window lives in an inner
    // block so that it is destroyed before the printer is taken away again with nullptr at the
    // end.
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        w.show();
        ASSERT_TRUE(w.Novo());
        EXPECT_EQ(w.EditCliente->text(), QStringLiteral("901"));
        EXPECT_EQ(w.EditOperacao->text(), QStringLiteral("9001"));
        EXPECT_EQ(w.EditCxCod->text(), QStringLiteral("9070"));
        EXPECT_TRUE(w.PageControl1->isTabVisible(2));
        // The items are put straight into the order, without going through the item entry.
        w.Pedido.itens = venda("4").itens;
        // a programmed date before today: the message, the order still in edit, nothing stored
        w.EditProgramado->setText(QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
        // Answers have to be queued before the call that opens the dialog, because the call does
        // not return until the dialog is answered. This holds for the answers queued throughout
        // the window tests.
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(w.Gravar());
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("A data de programação de um pedido deve ser igual ou posterior à data de hoje."))) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(w.EmEdicao);
        EXPECT_EQ(w.Pedido.pedido, 0);

        w.EditProgramado->setText(DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        // No answer is queued for this save: a dialog here would be counted by naoEsperados(),
        // which the end of the test wants at 0.
        ASSERT_TRUE(w.Gravar());
        EXPECT_FALSE(w.EmEdicao);
        EXPECT_GT(w.UltimoPedidoFinalizado, 0);
        EXPECT_EQ(w.StatusBar1->textoPainel(0), QStringLiteral("Pedido gravado com sucesso."));
        EXPECT_TRUE(w.MemoCortes->isHidden());
        EXPECT_EQ(w.PageControl1->currentIndex(), 2);
        EXPECT_TRUE(w.tbGravarEf->isEnabled());
        w.EditValorPago->setText(QStringLiteral("30,00"));
        // QLineEdit emits textEdited only for the user's typing, not for setText, so the signal is
        // sent by hand to make the window work out the change: 30,00 - 28,40 = 1,60.
        emit w.EditValorPago->textEdited(w.EditValorPago->text());
        EXPECT_EQ(w.EditTroco->text(), QStringLiteral("1,60"));
        w.MarcarTodasParcelas();
        // The settlement asks first. On No, nothing is settled and the drawer stays shut; the
        // marks are kept, so the Yes that follows can settle without marking again.
        r.responder(QStringLiteral("Não"));
        EXPECT_FALSE(w.Efetivar());
        EXPECT_EQ(ecf->AcionamentosGaveta(), 0);
        r.responder(QStringLiteral("Sim"));
        EXPECT_TRUE(w.Efetivar());
        EXPECT_FALSE(w.tbGravarEf->isEnabled());
        EXPECT_EQ(ecf->AcionamentosGaveta(), 1);
        // Finds the instalments from the order by way of the invoice's items, since the window
        // gives the order's code and not the invoice's.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                        "join nfi on nfi.nfinfcod = cpr.cprnfcod where nfi.nfippcod = :0 and cprpgsta = 'A'"),
                         w.UltimoPedidoFinalizado),
                  0);
        // the drawer is open now: "&Novo" refuses until it is shut
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(w.Novo());
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("A gaveta está aberta, feche a gaveta e tenta novamente."))) << r.ultimoTexto().toStdString();

        // the readings: one Z a day, the second refused with its code's message
        w.LeituraX();
        r.responder(QStringLiteral("Não"));   // the question first: No prints nothing
        w.ReducaoZ();
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A Redução Z impossibilitará novas impressões")) && r.ultimoTexto().endsWith(QStringLiteral("Continuar ?")))
            << r.ultimoTexto().toStdString();
        r.responder(QStringLiteral("Sim"));
        w.ReducaoZ();
        // Two dialogs are expected this time: the question, answered Yes, and then the printer's
        // error, because the day's reduction was already made by the call before.
        r.responder(QStringLiteral("Sim"));
        r.responder(QStringLiteral("OK"));
        w.ReducaoZ();
        EXPECT_EQ(r.ultimoTexto(), QStringLiteral("Erro de Execução na Função. Verifique!"));
        // Proves that no dialog came up beyond those answered above; a surplus message would
        // otherwise go unnoticed.
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    DefinirImpressoraFiscal(nullptr);
}

// The settlement tab marks by row: two of three instalments marked show 02, their sum and
// the differences, and only they are settled; the first title marks all, then unmarks all.
TEST_F(PVVarejoTest, JanelaMarcaParcelasEEfetivaSoAsMarcadas)
{
    // The drawer is switched off here, so opening it plays no part and the settlement can be
    // followed by further steps in the same window.
    ExecutarTodos({QStringLiteral("update tc set tcbaidoc = 'S', tclancx = 'S' where tccod = 9001"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (9070, 900, 'CAIXA LOJA', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("update conf set conf_cli_pvvarejo = 901, conf_rca_pvvarejo = 903, conf_opnf_pvvarejo = 9001, conf_tc_pvvarejo = 9001, "
                                  "conf_pp_pvvarejo = 9001, conf_cx_pvvarejo = 9070, conf_ecf_usa_gaveta = 'N' where confempparcod = 900")});
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        w.show();
        ASSERT_TRUE(w.Novo());
        w.Pedido.itens = venda("4").itens;
        w.EditProgramado->setText(DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_TRUE(w.Gravar());
        ASSERT_TRUE(w.tbGravarEf->isEnabled());
        // Needs the order just finalised. The invoice's number is kept because the queries for
        // open and settled instalments go by it, and it has to stay at hand after part of them is
        // settled.
        const int nota = NotaParcelasAbertasVarejo(w.UltimoPedidoFinalizado, Empresa);
        const QString abertas = QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                               "where cprnfcod = :0 and cprpgsta = 'A'");
        // The plan 30/60/90 gives three instalments, enough to mark two and see the third left
        // alone.
        ASSERT_EQ(Contar(abertas, nota), 3);
        EXPECT_TRUE(w.StatusBar2->text().contains(QStringLiteral("Qtde de documentos: 00   Total Parcelas a Efetivar: 0,00"))) << w.StatusBar2->text().toStdString();
        // a title other than the mark's searches: "Busca de Parcelas"
        int colunaDocumento = -1;
        // Columns are found by the field name that the model offers under PapelNomeCampo, so the
        // test does not depend on their position. The result must be above 0, since column 0 holds
        // the mark and a click on its title marks rows instead of searching.
        for (int c = 0; c < w.DBGridCPRPG->model()->columnCount(); ++c)
            if (w.DBGridCPRPG->model()->headerData(c, Qt::Horizontal, PapelNomeCampo).toString() == QLatin1String("cprdocnum")) colunaDocumento = c;
        ASSERT_GT(colunaDocumento, 0);
        QStringList titulos;
        for (int c = 1; c < w.DBGridCPRPG->model()->columnCount(); ++c) titulos << w.DBGridCPRPG->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{"D.Venc", "Nota Fiscal", "Cob.", "Cobrança", "Dt. Pag.", "Valor", "Núm. Doc", "Banco", "Agência", "Conta. Corr.",
                                        "Nosso Num."}));
        // the mark column's title, emptied when the tab opens, stays blank (never the field's name)
        EXPECT_TRUE(w.DBGridCPRPG->model()->headerData(0, Qt::Horizontal).toString().trimmed().isEmpty())
            << w.DBGridCPRPG->model()->headerData(0, Qt::Horizontal).toString().toStdString();
        // Answers the search box itself: types a document number that no instalment has and
        // accepts. A dialog of another type is closed, so that the test fails on its checks
        // instead of hanging. The OK queued next is for the "not found" message.
        r.responderCom([](QWidget *d) {
            auto *i = qobject_cast<QInputDialog *>(d);
            if (!i) {
                d->close();
                return;
            }
            i->setTextValue(QStringLiteral("ZZZ"));
            i->accept();
        });
        r.responder(QStringLiteral("OK"));
        // The click on the title is imitated by emitting the header's signal, which is what starts
        // the search for that column.
        emit w.DBGridCPRPG->horizontalHeader()->sectionClicked(colunaDocumento);
        EXPECT_TRUE(r.titulos().contains(QStringLiteral("Busca de Parcelas"))) << r.titulos().join(u'|').toStdString();
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Parcela não encontrada."))) << r.ultimoTexto().toStdString();
        // The values are read by row position, before anything is marked, and the expected sum is
        // built from them. The test therefore does not assume how the total is split among the
        // instalments.
        const Decimal primeira = ValorDecimal(w.Efetivacao.Parcelas.Q.valorNaPosicao(0, w.Efetivacao.Parcelas.Q.campo(QStringLiteral("cprpgv"))));
        const Decimal segunda = ValorDecimal(w.Efetivacao.Parcelas.Q.valorNaPosicao(1, w.Efetivacao.Parcelas.Q.campo(QStringLiteral("cprpgv"))));
        w.MarcarParcela(0);
        w.MarcarParcela(1);
        const QString soma = (primeira + segunda).paraTextoBR(2);
        EXPECT_EQ(w.StatusBar2->text(), QStringLiteral("Qtde de documentos: 02   Total Parcelas a Efetivar: ") + soma);
        // The difference is marked instalments minus typed documents. No document has been typed,
        // so it shows the marked count and sum themselves.
        EXPECT_EQ(w.StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 02   Diferença dos Totais: ") + soma);
        EXPECT_TRUE(w.StatusBar3->text().contains(QStringLiteral("Crédito:"))) << w.StatusBar3->text().toStdString();
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(w.Efetivar()) << r.ultimoTexto().toStdString();
        // Only the two marked ones changed: one instalment remains 'A' and two are now 'E'. The
        // remaining one is what the rest of the test works with.
        EXPECT_EQ(Contar(abertas, nota), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                        "where cprnfcod = :0 and cprpgsta = 'E'"),
                         nota),
                  2);
        // the one left: the title marks it, the title again unmarks all
        w.MarcarTodasParcelas();
        EXPECT_TRUE(w.StatusBar2->text().startsWith(QStringLiteral("Qtde de documentos: 01"))) << w.StatusBar2->text().toStdString();
        w.MarcarTodasParcelas();
        EXPECT_EQ(w.StatusBar2->text(), QStringLiteral("Qtde de documentos: 00   Total Parcelas a Efetivar: 0,00"));
        EXPECT_EQ(w.StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 00   Diferença dos Totais: 0,00"));
        // a document's charge type typed is described in "Cobrança"
        w.MarcarParcela(0);
        // the title's account and cost centre the document takes
        TDataSet &parcelas = w.Efetivacao.Parcelas.Q;
        // Written into the loaded row, where the new document will look for them, and posted
        // before InserirDocumento runs.
        parcelas.editar();
        parcelas.campo(QStringLiteral("cpr_conta_id")).definirValor(1);
        parcelas.campo(QStringLiteral("cpr_cc_id")).definirValor(1);
        parcelas.gravar();
        ASSERT_TRUE(w.InserirDocumento()) << r.ultimoTexto().toStdString();
        TDataSet &doc = w.Efetivacao.Documentos;
        ASSERT_EQ(doc.quantidadeRegistros(), 1);
        EXPECT_EQ(w.DBGridDoc->model()->headerData(TFormPVvarejo::ColunaDocumentoVarejo::Cobranca, Qt::Horizontal).toString(), QStringLiteral("Cod.Cob"));
        EXPECT_EQ(w.DBGridDoc->model()->headerData(TFormPVvarejo::ColunaDocumentoVarejo::Banco, Qt::Horizontal).toString(), QStringLiteral("Cod.Banco"));
        // The new row may already be open for typing, so edit mode is entered only if needed.
        if (!doc.editando()) doc.editar();
        doc.campo(QStringLiteral("doctccod")).definirValor(9050);
        // Typing a code and leaving the cell is imitated in two steps: the cell becomes the
        // current one, then SairColuna does what leaving the column does, looking up the code and
        // filling in the description. The value has to be in the field before that.
        w.DBGridDoc->setCurrentIndex(w.DBGridDoc->model()->index(0, TFormPVvarejo::ColunaDocumentoVarejo::Cobranca));
        w.LookupDocumentos()->SairColuna(TFormPVvarejo::ColunaDocumentoVarejo::Cobranca);
        EXPECT_EQ(doc.campo(QStringLiteral("cobranca")).texto().trimmed(), QStringLiteral("DINHEIRO"));
        // The typed type was only needed for the lookup, so the change to the row is dropped.
        doc.cancelar();
        // the instalment's charge type typed is described in its name too
        int colunaCobranca = -1;
        for (int c = 0; c < w.DBGridCPRPG->model()->columnCount(); ++c)
            if (w.DBGridCPRPG->model()->headerData(c, Qt::Horizontal, PapelNomeCampo).toString() == QLatin1String("cprpgtccod")) colunaCobranca = c;
        ASSERT_GE(colunaCobranca, 0);
        // Goes back to the first row, so that the field edited and the cell made current in row 0
        // of the grid are the same instalment.
        parcelas.primeiro();
        parcelas.editar();
        parcelas.campo(QStringLiteral("cprpgtccod")).definirValor(9049);
        w.DBGridCPRPG->setCurrentIndex(w.DBGridCPRPG->model()->index(0, colunaCobranca));
        w.LookupParcelas()->SairColuna(colunaCobranca);
        EXPECT_EQ(parcelas.campo(QStringLiteral("tcdes")).texto().trimmed(), QStringLiteral("CHEQUE"));
        // Cancelled, so the charge type 9049 is not kept for the instalment.
        parcelas.cancelar();
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    DefinirImpressoraFiscal(nullptr);
}

// The header: a plan beyond the customer's term is refused and emptied, one within it stays;
// the freight typed counts in the total and is saved with the order.
TEST_F(PVVarejoTest, JanelaPrazoDoClienteEFreteNoTotal)
{
    // Three plans for the three outcomes. Plan 9001 has 60 days against the customer's 20 and is
    // refused by term. Plan 9051 has 0 days and is accepted. Plan 9058 also has 0 days but belongs
    // to column 2, while the customer's book holds only column 1, so the term is not what refuses
    // it.
    ExecutarTodos({QStringLiteral("update plpg set plpgpzmedio = 60 where plpgcod = 9001"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (9051, 'A VISTA', '0', 1, 'S', 0) "
                                  "on conflict do nothing"),
                   QStringLiteral("update cli set clipz = 20 where cliparcod = 901"),
                   // the customer's book holds the column of both plans; a third plan is of another
                   QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta) values (9057, 'LIVRO VAREJO', 'SP', 'A') on conflict do nothing"),
                   QStringLiteral("update cli set clilpcod = 9057 where cliparcod = 901"),
                   QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod) values (9057, 1) on conflict do nothing"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio, plpgcol) values "
                                  "(9058, 'OUTRA COLUNA', '0', 1, 'S', 0, 2) on conflict do nothing"),
                   QStringLiteral("update conf set confchlimcredpzmaior = 999, conf_cli_pvvarejo = 901, conf_rca_pvvarejo = 903, conf_opnf_pvvarejo = 9001, "
                                  "conf_tc_pvvarejo = 9001, conf_pp_pvvarejo = 9051, conf_ecf_usa_gaveta = 'N', conf_efetiva_pvvarejo = 'N' "
                                  "where confempparcod = 900")});
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        w.show();
        ASSERT_TRUE(w.Novo());
        EXPECT_EQ(w.EditPlano->text(), QStringLiteral("9051"));
        // setText does not emit editingFinished, so the signal that leaving the edit would send is
        // given by hand; it is what makes the window check the plan.
        const auto plano = [&](const char *codigo) {
            w.EditPlano->setText(QString::fromLatin1(codigo));
            emit w.EditPlano->editingFinished();
        };
        r.responder(QStringLiteral("OK"));
        plano("9001");
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Prazo maior que o permitido."))) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(w.EditPlano->text().isEmpty());
        // The refusal clears the order's field along with the edit, so a later save cannot use a
        // plan that no longer shows on the screen.
        EXPECT_EQ(w.Pedido.plano, 0);
        // a plan outside the customer's book names nothing for him
        r.responder(QStringLiteral("OK"));
        plano("9058");
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Código \"Plano Pag.\" inexistente!"))) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(w.EditPlano->text().isEmpty());
        // No answer is queued, so a plan that fits has to pass without a message.
        plano("9051");
        EXPECT_EQ(w.Pedido.plano, 9051);

        w.Pedido.itens = venda("4").itens;
        w.EditFrete->setText(QStringLiteral("12,50"));
        emit w.EditFrete->editingFinished();
        EXPECT_EQ(w.EditTotal->text(), QStringLiteral("40,90"));   // 4 x 7,10 + 12,50
        w.EditProgramado->setText(DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_TRUE(w.Gravar()) << r.ultimoTexto().toStdString();
        // Freight is stored in a column of its own and is also part of the stored total: 28,40 +
        // 12,50 = 40,90, the figure the window showed before the save.
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvlfrete from pv where pvcod = :0"), w.Pedido.pedido)), Decimal::deTexto(u"12.50"));
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), w.Pedido.pedido)), Decimal::deTexto(u"40.90"));
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    DefinirImpressoraFiscal(nullptr);
}

// The representative's list button: enabled on a new order only where the company lets the
// representative be chosen, and its choice is the order's; the customer list paints the
// blocked customers in red.
TEST_F(PVVarejoTest, JanelaListaDoRCAEClientesBloqueados)
{
    // Both conditions of the test are set before the window is built: the company lets the
    // representative be changed, and customer 906 is blocked. The upsert blocks 906 even if the
    // customer is already registered.
    ExecutarTodos({QStringLiteral("update conf set conf_ecf_usa_gaveta = 'N', conf_efetiva_pvvarejo = 'N', conf_pv_altera_rca = 'S' where confempparcod = 900"),
                   QStringLiteral("update par set parsit = 'A' where parcod in (903, 905)"),
                   QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (906, 'CLIENTE BLOQUEADO', '11122233344') on conflict do nothing"),
                   QStringLiteral("insert into cli (cliparcod, clibloq) values (906, 'S') on conflict (cliparcod) do update set clibloq = 'S'")});
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        ASSERT_TRUE(w.bbRCA);
        // With no order being typed the button is off even though the company allows the choice;
        // starting the order is what enables it.
        EXPECT_FALSE(w.bbRCA->isEnabled());
        ASSERT_TRUE(w.Novo());
        EXPECT_TRUE(w.bbRCA->isEnabled());
        // Queues a helper that works the search dialog and picks the entry for "OUTRO", which
        // finds 'OUTRO RCA', code 905. A true result from bbRCAClick means that a choice was made
        // and carried into the order.
        r.responderCom(EscolherNaLista(QStringLiteral("OUTRO")));
        EXPECT_TRUE(w.bbRCAClick());
        EXPECT_EQ(w.EditRCA->text(), QStringLiteral("905"));
        EXPECT_EQ(w.Pedido.rca, 905);
        EXPECT_EQ(w.EditRCADes->text().trimmed(), QStringLiteral("OUTRO RCA"));

        QMap<int, QColor> cores;
        // Reads the colour of the rows while the customer list is open, as the list exists only
        // for the time of the dialog, and then rejects it so that no customer is chosen. A dialog
        // that is not the search form is rejected too, before the failure is raised, so the window
        // is not left waiting.
        r.responderCom([&cores](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            if (!f) {
                qobject_cast<QDialog *>(d)->reject();
                FAIL() << "not the list";
            }
            TDataSet &q = *f->QueryLoc;
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha) cores[q.valorNaPosicao(linha, q.campo(QStringLiteral("cliparcod"))).toInt()] = f->corLinha(linha);
            f->reject();
        });
        w.ListarCodigo(w.EditCliente);
        EXPECT_EQ(cores.value(906), QColor(Qt::red));
        // Checked before the colour, because value() gives a default colour for a code that is not
        // in the map, and the comparison below would then pass without customer 901 having been
        // listed.
        EXPECT_TRUE(cores.contains(901));
        EXPECT_NE(cores.value(901), QColor(Qt::red));
        // Gives up the order, so the window is not destroyed in the middle of typing.
        w.Cancelar();
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    // without the company's leave the representative is the configured one
    ExecutarComando(QStringLiteral("update conf set conf_pv_altera_rca = 'N' where confempparcod = 900"));
    {
        // A new window, so that the changed setting is read from the start.
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        ASSERT_TRUE(w.Novo());
        EXPECT_FALSE(w.bbRCA->isEnabled());
        // The click does nothing and opens no list, so the setting is enforced by the method
        // itself and not just by the disabled button.
        EXPECT_FALSE(w.bbRCAClick());
        w.Cancelar();
    }
    DefinirImpressoraFiscal(nullptr);
}

// The header's required fields, in their order, each on its field; a manifest sale needs its
// state, except in the fiscal-printer window's check.
TEST_F(PVVarejoTest, CabecalhoObrigatorioNaOrdem)
{
    // Operation 9061 has type 'MF', which makes it a manifest sale. The customer's term of 90 days
    // covers the 60 of the plan, so the complete order passes and a row fails only by what it
    // changes.
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnftopnfcod) values (9061, 'MANIFESTO', 'S', 'G', 'MF') "
                                  "on conflict do nothing"),
                   QStringLiteral("update plpg set plpgpzmedio = 60 where plpgcod = 9001"),
                   QStringLiteral("update cli set clipz = 90 where cliparcod = 901"),
                   QStringLiteral("update conf set confchlimcredpzmaior = 999 where confempparcod = 900")});
    // A row changes one thing in a complete order and names the message and field expected; both
    // empty means that the header is accepted.
    const struct {
        const char *caso;
        std::function<void(TPedidoVarejo &)> mudar;
        // Whether the check asks for the manifest's state. The last row passes false with the same
        // order that is refused with true, so the flag alone decides.
        bool comUF;
        const char *mensagem, *campo;
    } casos[] = {
        {"completo", [](TPedidoVarejo &) {}, true, "", ""},
        {"sem representante", [](TPedidoVarejo &p) { p.rca = 0; }, true, "Informe o R.C.A..", "rca"},
        {"sem cliente", [](TPedidoVarejo &p) { p.cliente = 0; }, true, "Informe o Cliente.", "cliente"},
        {"sem cobrança", [](TPedidoVarejo &p) { p.cobranca = 0; }, true, "Informe o Tipo de Cobrança.", "cobranca"},
        {"sem programação", [](TPedidoVarejo &p) { p.programado = QDate(); }, true, "Informe a Data de Programação.", "programado"},
        {"sem plano", [](TPedidoVarejo &p) { p.plano = 0; }, true, "Informe o Plano de Pagamento.", "plano"},
        {"prazo além do cliente",
         [](TPedidoVarejo &) { ExecutarComando(QStringLiteral("update cli set clipz = 20 where cliparcod = 901")); }, true, "Prazo maior que o permitido.",
         "plano"},
        {"sem operação", [](TPedidoVarejo &p) { p.operacao = 0; }, true, "Informe a Operação da Nota Fiscal.", "operacao"},
        {"manifesto sem UF", [](TPedidoVarejo &p) { p.operacao = 9061; }, true, "Informe a UF.", "operacao"},
        {"manifesto com UF", [](TPedidoVarejo &p) { p.operacao = 9061, p.ufManifesto = QStringLiteral("SP"); }, true, "", ""},
        {"manifesto no cupom fiscal", [](TPedidoVarejo &p) { p.operacao = 9061; }, false, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // One row cuts the term to 20 days in the database, so it is put back to 90 before each
        // row; without this the rows after it would fail on the plan.
        ExecutarComando(QStringLiteral("update cli set clipz = 90 where cliparcod = 901"));
        TPedidoVarejo p = venda();
        // The row that lowers the term does so after venda() has loaded the customer, so the check
        // has to take the term from the register and not from what the order already holds.
        c.mudar(p);
        QString mensagem, campo;
        try {
            ValidarCabecalhoVarejo(p, c.comUF);
        } catch (const ErroPVVarejo &e) {
            mensagem = e.mensagem();
            campo = e.campo();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(campo, QString::fromLatin1(c.campo));
    }
}

// The header in the window: a charge type typed before the customer is refused and the
// customer focused; an operation chosen from its list with the header complete opens the items.
TEST_F(PVVarejoTest, JanelaCobrancaSemClienteEOperacaoAbreItens)
{
    // The default customer is removed, since the test needs an order without one. Operation 211 is
    // registered for the company and released for CPF sales, so that it can be chosen from the
    // list later.
    ExecutarTodos({QStringLiteral("update conf set conf_ecf_usa_gaveta = 'N', conf_efetiva_pvvarejo = 'N', conf_cli_pvvarejo = 0 where confempparcod = 900"),
                   QStringLiteral("insert into eol (eolempparcod, eolopnfcod) values (900, 211) on conflict do nothing"),
                   QStringLiteral("update eol set eol_vende_cpf = 'S' where eolempparcod = 900")});
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        w.show();
        ASSERT_TRUE(w.Novo());
        w.EditCliente->clear();
        w.EditCobranca->setText(QString::number(Carteira));
        r.responder(QStringLiteral("OK"));
        // Called directly, as leaving the edit would. The charge type depends on the customer, so
        // it is cleared as well as refused and has to be typed again once there is one.
        EXPECT_FALSE(w.ValidarCobranca());
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o cliente."))) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(w.EditCobranca->text().isEmpty());

        w.EditRCA->setText(QStringLiteral("903"));
        w.EditCliente->setText(QStringLiteral("901"));
        emit w.EditCliente->editingFinished();
        w.EditCobranca->setText(QString::number(Carteira));
        w.EditPlano->setText(QString::number(Plano));
        w.EditProgramado->setText(DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        // Left as the only gap in the header. Choosing the operation then completes it, and that
        // is the condition for moving on to the items on page 1.
        w.EditOperacao->clear();
        r.responderCom(EscolherNaLista(QStringLiteral("VENDA BALCAO")));
        EXPECT_TRUE(w.ListarCodigo(w.EditOperacao)) << r.ultimoTexto().toStdString();
        EXPECT_EQ(w.EditOperacao->text(), QStringLiteral("211"));
        EXPECT_EQ(w.PageControl1->currentIndex(), 1) << r.ultimoTexto().toStdString();
        // the coupon's document: an invalid CPF is warned and emptied, a valid one punctuated
        r.responder(QStringLiteral("OK"));
        w.EditCPFECF->setText(QStringLiteral("12345678900"));
        // setText clears the edit's modified mark, which typing would have set, so the mark is set
        // by hand before the signal to make the text count as typed.
        w.EditCPFECF->setModified(true);
        emit w.EditCPFECF->editingFinished();
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe CPF válido."))) << r.ultimoTexto().toStdString();
        // Digits only are looked for, because the emptied edit may still show the punctuation of
        // its mask.
        EXPECT_TRUE(w.EditCPFECF->text().remove(QRegularExpression(QStringLiteral("\\D"))).isEmpty());
        w.EditCPFECF->setText(QStringLiteral("12348646811"));
        w.EditCPFECF->setModified(true);
        emit w.EditCPFECF->editingFinished();
        EXPECT_EQ(w.EditCPFECF->text(), QStringLiteral("123.486.468-11"));
        // Enter in "R$ Desc." checks the header first: without the plan it goes back to it
        w.EditPlano->clear();
        r.responder(QStringLiteral("OK"));
        QTest::keyClick(w.EditDescValor, Qt::Key_Return);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o Plano de Pagamento."))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        w.Cancelar();
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    DefinirImpressoraFiscal(nullptr);
}

// The header's charge type: a bank slip tells its minimum; without the representative's
// commission for it, refused and emptied. An operation other than a manifest sale empties the
// manifest's state. Closing while typing asks to save: Cancel keeps the window, No gives the
// order up. The cash box is the employee's unless the company lets it change.
TEST_F(PVVarejoTest, JanelaCobrancaOperacaoCaixaEFechar)
{
    // The order matters: settings, charge type and cash box must be there before the window is
    // built, since the state of the cash box edit is checked before a new order starts.
    ExecutarTodos({QStringLiteral("update conf set conf_ecf_usa_gaveta = 'N', conf_efetiva_pvvarejo = 'S', conf_pv_permite_alterar_caixa = 'N' "
                                  "where confempparcod = 900"),
                   QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (9052, 'BOLETO VAREJO', 'BO', 'S') on conflict do nothing"),
                   QStringLiteral("update cli set clidespbol = 3 where cliparcod = 901"),
                   QStringLiteral("insert into cr (crcod) values (9040) on conflict do nothing"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (9041, 900, 'CAIXA VAREJO', 'CAIXA') on conflict do nothing")});
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    auto &r = RespondedorDialogos::instancia();
    {
        const int antes = ParceiroUsuarioLogado;
        // Ties cash box 9041 to the logged employee, creating the employee's row or updating it.
        // It runs before the window is built and is undone near the end of the block.
        ExecutarComando(QStringLiteral("insert into fun (funparcod, funcxcod) values (:0, 9041) on conflict (funparcod) do update set funcxcod = 9041"),
                        ParceiroUsuarioLogado);
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        EXPECT_TRUE(w.EditCxCod->isReadOnly());
        ASSERT_TRUE(w.Novo());
        w.EditRCA->setText(QStringLiteral("903"));
        w.EditCliente->setText(QStringLiteral("901"));
        w.EditPlano->setText(QString::number(Plano));
        emit w.EditCliente->editingFinished();
        // Types a charge type and leaves the edit; the signal has to be given by hand because
        // setText does not send it.
        const auto cobranca = [&](int codigo) {
            w.EditCobranca->setText(QString::number(codigo));
            emit w.EditCobranca->editingFinished();
        };
        r.responder(QStringLiteral("OK"));
        cobranca(9052);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Valor mínimo para boleto: ")
                                             + FormatarNumero(QStringLiteral("#,#00.00"), Decimal(3) * Decimal(QuantidadeParcelasPlano(Plano)))))
            << r.ultimoTexto().toStdString();
        // The message about the minimum only informs: the bank slip stays as the order's charge
        // type, unlike the refusal further down.
        EXPECT_EQ(w.Pedido.cobranca, 9052);
        // Puts the representative on a commission by register 9040, which was created without
        // further rows, so there is no commission for the charge type and it cannot be sold.
        ExecutarComando(QStringLiteral("update rca set rca_tipo_comissao = 'C', rcacrcod = 9040 where rcaparcod = 903"));
        r.responder(QStringLiteral("OK"));
        cobranca(Carteira);
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Este tipo de cobrança não pode ser vendido"))) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(w.EditCobranca->text().isEmpty());
        EXPECT_EQ(w.Pedido.cobranca, 0);
        // Lifted again at once, so that the commission cannot interfere with the operation checked
        // next.
        ExecutarComando(QStringLiteral("update rca set rca_tipo_comissao = null where rcaparcod = 903"));

        // The state is set as if a manifest sale had been chosen before. Operation 9001 is not
        // one, so the old state must go, or it would be saved with a sale it does not belong to.
        w.Pedido.ufManifesto = QStringLiteral("SP");
        w.EditOperacao->setText(QString::number(Operacao));
        emit w.EditOperacao->editingFinished();
        EXPECT_TRUE(w.Pedido.ufManifesto.isEmpty());

        // The first close is cancelled and must leave the order in edit. The second, answered No,
        // closes without saving and also ends the edit.
        r.responder(QStringLiteral("Cancelar"));
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.EmEdicao);
        r.responder(QStringLiteral("Não"));
        EXPECT_TRUE(w.close());
        EXPECT_FALSE(w.EmEdicao);
        EXPECT_EQ(r.naoEsperados(), 0);
        ExecutarComando(QStringLiteral("update fun set funcxcod = null where funparcod = :0"), antes);
    }
    ExecutarComando(QStringLiteral("update conf set conf_pv_permite_alterar_caixa = 'S' where confempparcod = 900"));
    {
        // Built only after the setting was changed, because the edit's read-only state is already
        // fixed when the window is constructed, with no order started.
        TFormPVvarejo w;
        EXPECT_FALSE(w.EditCxCod->isReadOnly());
    }
    DefinirImpressoraFiscal(nullptr);
    r.limpar();
}

// The header discount of a customer who takes his own discount: above it, refused (value and
// percentage) and nothing changes; within it, spread over the items.
TEST_F(PVVarejoTest, DescontoDoCabecalhoNoLimiteDoCliente)
{
    // The customer takes discounts up to 5 % of the list value. For the sale of 4 x 7,50 = 30,00
    // that is 1,50, the exact edge that the two accepted rows use.
    ExecutarComando(QStringLiteral("update cli set cli_usa_juros_desc = 'S', cli_pv_desc = 5 where cliparcod = 901"));
    struct Caso {
        bool percentual;
        const char *valor, *mensagem;
    };
    // Both forms of the same limit, once above and once exactly on it. The expected texts are not
    // identical: the percentage form ends with a full stop and the value form does not.
    const Caso casos[] = {
        {true, "6", "Não é possível conceder esse desconto para esse cliente."},
        {false, "2", "Não é possível conceder esse desconto para esse cliente"},   // 2,00 of 30,00: 6,67 %
        {true, "5", ""},
        {false, "1.5", ""},   // 5 %
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // The sale starts at 28,40, already 1,60 below the list. An accepted discount of 5 % gives
        // 28,50, more than before, which shows that it is taken from the 30,00 listed and replaces
        // the earlier one. A refused one has to leave the 28,40.
        TPedidoVarejo p = venda("4");   // 4 x 7,50 listed
        const Decimal antes = p.total();
        QString mensagem;
        try {
            if (c.percentual) AplicarDescontoPercentualVarejo(p, Decimal::deTexto(QString::fromLatin1(c.valor)));
            else AplicarDescontoValorVarejo(p, Decimal::deTexto(QString::fromLatin1(c.valor)));
        } catch (const ErroPVVarejo &e) {
            mensagem = e.mensagem();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        if (*c.mensagem) EXPECT_EQ(p.total(), antes);
        else EXPECT_EQ(p.total(), Decimal::deTexto(u"28.50"));
    }
    // a customer without his own discount: any discount below the order
    ExecutarComando(QStringLiteral("update cli set cli_usa_juros_desc = 'N' where cliparcod = 901"));
    TPedidoVarejo p = venda("4");
    // 20 % would be far above the 5 still written in cli_pv_desc, so that figure counts only while
    // the customer's flag is 'S'.
    EXPECT_NO_THROW(AplicarDescontoPercentualVarejo(p, Decimal(20)));
}

// The fiscal-printer order saves as the cash-and-carry does: freight, insurance and index as
// typed, the customer's area and group, the price column and its extension days.
TEST_F(PVVarejoTest, CupomFiscalGravaFreteAreaGrupoEColuna)
{
    // The policy is what sets the fiscal-printer sale apart; the order, the settings and the save
    // function are the same as in the other tests.
    const TPoliticaVarejo ecfPolitica{.origem = QStringLiteral("balcao_ecf"), .efetivaNoLocal = false, .cupomFiscal = true};
    ExecutarTodos({QStringLiteral("update cli set cli_av_codigo = 21, cli_cg_codigo = 22 where cliparcod = 901"),
                   QStringLiteral("update par set parcnpjcpf = '12345678909' where parcod = 901"),   // a consumer
                   QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clippprorrog) values (901, 9001, 98, 7) on conflict do nothing"),
                   QStringLiteral("update clipp set clippclpcod = 98, clippprorrog = 7 where clippcliparcod = 901 and clippppcod = 9001")});
    TPedidoVarejo p = venda("2");
    p.frete = Decimal::deTexto(u"3.50");
    p.seguro = Decimal::deTexto(u"1.25");
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo, ecfPolitica);
    ASSERT_GT(r.pedido, 0);
    EXPECT_EQ(Texto(QStringLiteral("select pv_av_codigo || '/' || pv_cg_codigo || '/' || pvclpcodate || '/' || pvclippprorrog from pv where pvcod = :0"),
                    r.pedido),
              QStringLiteral("21/22/98/7"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvlfrete from pv where pvcod = :0"), r.pedido)), Decimal::deTexto(u"3.50"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvlseguro from pv where pvcod = :0"), r.pedido)), Decimal::deTexto(u"1.25"));
}

// Another station reserves the last 10 units and holds the stock row: this save waits, then
// finds nothing left; the reservation counts the other order only.
TEST_F(PVVarejoTest, DuasVendasDasUltimasDezUnidades)
{
    // The two threads meet by these flags. segurando tells this thread that the other holds its
    // locks; pid then tells the other which backend to watch until it is blocked. With a fixed
    // wait in their place, the save might run before or after the conflict instead of into it.
    std::atomic<int> pid{0};
    std::atomic<bool> segurando{false};
    std::thread outra([&] {
        // A connection of its own, as the lock conflict needs two sessions. The three statements
        // must run on it together, because currval only knows the number drawn by nextval in the
        // same session.
        auto b = BancoTeste::novaConexao(QStringLiteral("varejo_b"));
        b->iniciarTransacao();
        for (const char *sql : {"insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvcanal) "
                                "values (nextval('pv_pvcod_seq'), 900, 902, 9001, 9001, 9001, 'AA', 'APROVADO', 'BL')",
                                "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pviuvemult, pvivlven, pviseq) "
                                "values (currval('pv_pvcod_seq'), 900, 9002, 9021, 10, 10, 10, 1, 7.10, 1)",
                                "select f_tratar_reserva(900, currval('pv_pvcod_seq')::integer)"}) {
            TConsulta c(QString::fromLatin1(sql), b.get());
            c.executar();
        }
        segurando = true;
        // Holds the transaction open until the save is seen waiting, then commits. The save
        // therefore resumes with the 10 units already reserved by the other order.
        BancoTeste::aguardarBloqueio(pid);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Read on the connection that the save will use, before the save starts; once blocked, this
    // thread could no longer report it.
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    TPedidoVarejo p = venda("10");
    TResultadoVarejo r;
    QString erro;
    // The exception is kept as text so that the join below is reached. A std::thread destroyed
    // while still joinable ends the whole program, which would hide the failure.
    try {
        r = GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo);
    } catch (const Excecao &e) {
        erro = e.mensagem();
    }
    outra.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    // The wait ends in a refusal, not in an error: after the lock is released the save finds 10 in
    // stock, 10 reserved and 0 free, so nothing is served and the order becomes "RE".
    EXPECT_EQ(r.status, QStringLiteral("RE"));
    // Adds up what was served to orders in the live statuses; more than 10 would mean that the
    // same units had been sold twice.
    EXPECT_LE(ValorDecimal(SelecionarValor(QStringLiteral("select sum(i.pviqtdeate) from pvi i join pv p on p.pvcod = i.pvipvcod "
                                                          "where i.pviprocod = 9002 and p.pvsta in ('AA', 'FN', 'FT', 'MP')"))),
              Decimal(10));
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 10);
}

// The order is finalised elsewhere while this station saves it again: refused, no second invoice.
TEST_F(PVVarejoTest, FinalizadoEmOutraEstacaoNaoFaturaDeNovo)
{
    // Without the series the first save ends back in "AA", which gives the test what it needs: a
    // stored order with its code that may still be changed.
    ExecutarComando(QStringLiteral("delete from el where elempparcod = 900"));
    TPedidoVarejo p = venda("2");
    ASSERT_EQ(GravarPedidoVarejo(p, conf, *ecf, kNaoVarejo).status, QStringLiteral("AA"));
    std::atomic<int> pid{0};
    std::atomic<bool> segurando{false};
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("varejo_c"));
        b->iniciarTransacao();
        // Changes the status but does not commit yet, so the order's row stays locked. The save
        // below has to wait for it and then judge the order by the committed 'FN', not by the "AA"
        // it knew.
        TConsulta c(QStringLiteral("update pv set pvsta = 'FN' where pvcod = :0 and pvsta = 'AA'"), b.get());
        c.definirParametro(0, p.pedido);
        c.executar();
        segurando = true;
        BancoTeste::aguardarBloqueio(pid);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    const QString erro = recusa(p);
    outra.join();
    EXPECT_EQ(erro, QStringLiteral("Este pedido não mais está disponível para alteração."));
    // The single "FN" row is the one from the first save, whose invoicing failed. The refused save
    // adds none, and the change made by the other station goes straight to pv.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0 and pvspvsta = 'FN'"), p.pedido), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfippcod = :0"), p.pedido), 0);
}

// "&Buscar": the company's cash-and-carry orders in the searchable statuses ("MP" only while
// the company does not map them), a representative's own only when the company says so;
// other channels never.
TEST_F(PVVarejoTest, BuscaListaOsPedidosDoBalcaoDaEmpresa)
{
    TPedidoVarejo orc = venda("2");
    orc.orcamento = true;
    GravarPedidoVarejo(orc, conf, *ecf, kNaoVarejo);
    ASSERT_GT(orc.pedido, 0);
    // Three orders beside the quotation, each with one reason to be in or out: 91201 is an "MP" of
    // another representative, 91202 belongs to channel 'PV', and 91203 is already invoiced. The
    // last two are expected in none of the cases.
    ExecutarTodos({QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvcanal, pvcadhorario) values "
                                  "(91201, 900, 901, 905, 'MP', 'BL', localtimestamp), (91202, 900, 901, 903, 'AA', 'PV', localtimestamp), "
                                  "(91203, 900, 901, 903, 'FT', 'BL', localtimestamp)")});
    const auto achados = [&](int usuario) {
        // Statement and values come as a pair, the values in the order of the placeholders, so
        // both are passed on together.
        const TFiltroSQL f = SQLBuscaPedidoVarejo(Empresa, usuario);
        QList<int> l;
        auto q = AbrirConsulta(f.sql, f.valores);
        for (q->primeiro(); !q->eof(); q->proximo()) l << q->inteiro(QStringLiteral("pvcod"));
        return l;
    };
    struct Caso {
        const char *mapa, *veOutros;
        // The employee the search is made for; 0 stands for one who is not a representative.
        int usuario;
        QList<int> esperados;
    };
    const Caso casos[] = {
        {"N", "S", 903, {orc.pedido, 91201}},
        {"S", "S", 903, {orc.pedido}},          // mapped orders: "MP" is not searched
        {"N", "N", 903, {orc.pedido}},          // a representative sees his own
        {"N", "N", 0, {orc.pedido, 91201}},     // no representative: all
    };
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update conf set confmappv = :0, confvenvispedoutven = :1 where confempparcod = 900"),
                        {QString::fromLatin1(c.mapa), QString::fromLatin1(c.veOutros)});
        QList<int> l = achados(c.usuario);
        // Drops orders below 91201 other than the quotation, so orders created elsewhere do not
        // count. Codes from 91201 up are kept, so 91202 or 91203 would still show up as an error
        // if the search returned them.
        l.removeIf([&](int x) { return x != orc.pedido && x < 91201; });
        QList<int> esperados = c.esperados;
        // Both lists are sorted, as the test is about which orders are found and not about their
        // sequence.
        std::sort(l.begin(), l.end());
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(l, esperados) << c.mapa << c.veOutros << c.usuario;
    }
    // the typed text is a value: a quote finds nothing and raises nothing
    TFiltroSQL f = SQLBuscaPedidoVarejo(Empresa, 0);
    // Puts the text in the place of the first bound value, the one the user types. If it were
    // pasted into the statement, the condition would hold for all rows and the result would not be
    // empty.
    f.valores[0] = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(AbrirConsulta(f.sql, f.valores)->vazia());
}

// An order found is shown with its header's descriptions and items; "&Alterar" takes the
// edit mark unless another user holds it (refused with that user's name, as "&Excluir" is);
// the page "PV.RAV" draws the order.
TEST_F(PVVarejoTest, PedidoCarregadoAlteradoEProtegidoDeOutroUsuario)
{
    // Ties the login to employee 903, under whose code the edit mark is expected later, and gives
    // that employee a name that the header should show.
    ExecutarTodos({QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('varejo33', md5('x'), 903) on conflict do nothing"),
                   QStringLiteral("update par set pardes = 'VENDEDOR VAREJO' where parcod = 903")});
    UsuarioLogado = QStringLiteral("varejo33");
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaEcf.path()));
    TPedidoVarejo orc = venda("2");
    orc.orcamento = true;
    orc.observacao = QStringLiteral("ENTREGAR NO BALCAO");
    GravarPedidoVarejo(orc, conf, *ecf, kNaoVarejo);
    ASSERT_GT(orc.pedido, 0);
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVvarejo w;
        DarTodosDireitos(w, QStringLiteral("formpvvarejo"));
        // An unknown code gives a message and false. The window must still be able to load a real
        // order right after.
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(w.CarregarPedido(999999));
        ASSERT_TRUE(w.CarregarPedido(orc.pedido));
        EXPECT_FALSE(w.EmEdicao);
        EXPECT_EQ(w.PanelCodigo->text(), QString::number(orc.pedido));
        EXPECT_EQ(w.EditCliDes->text(), QStringLiteral("CLIENTE ÁGUA"));
        EXPECT_EQ(w.EditTCDes->text(), QStringLiteral("CARTEIRA"));
        EXPECT_EQ(w.EditRCADes->text(), QStringLiteral("VENDEDOR VAREJO"));
        EXPECT_EQ(w.MemoObs->toPlainText(), QStringLiteral("ENTREGAR NO BALCAO"));
        EXPECT_TRUE(w.rbOrcamento->isChecked());
        ASSERT_EQ(w.Pedido.itens.size(), 1u);
        EXPECT_EQ(w.Pedido.itens[0].quantidade, Decimal(2));
        EXPECT_EQ(w.Pedido.itens[0].venda, Decimal::deTexto(u"7.10"));
        // Not typed but carried by the items: 2 x (7,50 - 7,10) = 0,80.
        EXPECT_EQ(w.Pedido.desconto, Decimal::deTexto(u"0.80"));
        EXPECT_TRUE(w.tbAlterar->isEnabled());
        EXPECT_TRUE(w.tbExcluir->isEnabled());

        // another user holds it: both refused with his name, nothing changes
        ASSERT_TRUE(MarcarEdicaoUsuario(true, QStringLiteral("pedido"), orc.pedido, 905));
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(w.Alterar());
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRO RCA!"))) << r.ultimoTexto().toStdString();
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(w.Excluir());
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :OUTRO RCA!"))) << r.ultimoTexto().toStdString();
        EXPECT_FALSE(w.EmEdicao);
        // Frees the order; the attempts above must not have taken the mark over themselves.
        MarcarEdicaoUsuario(false, QStringLiteral("pedido"), orc.pedido, 0);

        // free: the edit begins under the logged user's mark; the customer stays
        ASSERT_TRUE(w.Alterar());
        EXPECT_TRUE(w.EmEdicao);
        EXPECT_TRUE(w.EditCliente->isReadOnly());
        EXPECT_FALSE(w.tbExcluir->isEnabled());
        EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), orc.pedido), 903);
        // saved as an approved order: finalised and invoiced, the mark gone
        w.rbAprovado->setChecked(true);
        ASSERT_TRUE(w.Gravar());
        // 0 means that nobody is editing. Saving releases the mark; if it stayed, other users
        // would be refused this order.
        EXPECT_EQ(UsuarioEditando(QStringLiteral("pedido"), orc.pedido), 0);
        EXPECT_TRUE(w.Pedido.statusAntes == QLatin1String("FN") || w.Pedido.statusAntes == QLatin1String("FT")) << w.Pedido.statusAntes.toStdString();
        EXPECT_GT(w.UltimoPedidoFinalizado, 0);
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    DefinirImpressoraFiscal(nullptr);
    // the order's page under the old report name, with the window's parameters
    RegistrarRelatorioPV();
    auto doc = GerarRelatorioRAV(QStringLiteral("PV.RAV"), {QStringLiteral("PVCOD"), QStringLiteral("FormaPag")},
                                 {QString::number(orc.pedido), QStringLiteral("30/60/90")});
    ASSERT_NE(doc, nullptr);
    const QString texto = doc->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("FEIJAO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("30/60/90")));
}

// The header code edits' lists: each runs with the pattern bound (the operations with the
// company too) and lists the codes of this company's registers; a typed quote is a value.
TEST_F(PVVarejoTest, ListasDosCodigosDoCabecalho)
{
    ExecutarTodos({QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (9070, 900, 'CAIXA LOJA', 'CAIXA') on conflict do nothing")});
    struct Caso {
        const char *campo;
        int esperado;
    };
    for (const Caso c : {Caso{"rca", 903}, Caso{"cliente", 901}, Caso{"cobranca", Carteira}, Caso{"plano", Plano}, Caso{"operacao", Operacao},
                         Caso{"caixa", 9070}}) {
        const QString sql = SQLListaCodigoVarejo(QString::fromLatin1(c.campo));
        ASSERT_FALSE(sql.isEmpty()) << c.campo;
        // The operations' statement has a second placeholder for the company; the others take the
        // pattern alone. Passing the wrong number of values would break the query, not test the
        // list.
        const bool empresa = QLatin1String(c.campo) == QLatin1String("operacao");
        QList<int> codigos;
        auto q = empresa ? AbrirConsulta(sql, {QStringLiteral("%"), Empresa}) : AbrirConsulta(sql, QStringLiteral("%"));
        for (q->primeiro(); !q->eof(); q->proximo()) codigos << ValorInteiro(q->valor(0));
        EXPECT_TRUE(codigos.contains(c.esperado)) << c.campo;
        auto nada = empresa ? AbrirConsulta(sql, {QStringLiteral("X' or '1'='1"), Empresa}) : AbrirConsulta(sql, QStringLiteral("X' or '1'='1"));
        EXPECT_TRUE(nada->vazia()) << c.campo;
    }
    // another company's operation list: not this one's operations
    auto outra = AbrirConsulta(SQLListaCodigoVarejo(QStringLiteral("operacao")), {QStringLiteral("%"), 999999});
    EXPECT_TRUE(outra->vazia());
    // The argument selects among known lists. A name that is not among them gives an empty
    // statement, so its text does not find its way into the SQL.
    EXPECT_TRUE(SQLListaCodigoVarejo(QStringLiteral("pvcod; drop table pv")).isEmpty());

    // the lists of the order being typed: a bank slip only with the company's slip record, the
    // customer's own charge types where the company says so, plans within the customer's term
    ExecutarTodos({QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (9053, 'BOLETO SEM REGISTRO', 'BO', 'S'), "
                                  "(9054, 'BOLETO REGISTRADO', 'BO', 'S'), (9055, 'SEM COMISSAO', 'DH', 'N') on conflict do nothing"),
                   QStringLiteral("insert into tbe (tbeempparcod, tbetccod, tbebolcod) values (900, 9054, 1) on conflict do nothing"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values "
                                  "(9056, 'LONGO', '120', 1, 'S', 120) on conflict do nothing"),
                   QStringLiteral("update cli set clipz = 90 where cliparcod = 901"),
                   // the customer's price book holds the columns of the plan and of the long one;
                   // a third plan within the term is of another column
                   QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta) values (9057, 'LIVRO VAREJO', 'SP', 'A') on conflict do nothing"),
                   QStringLiteral("update cli set clilpcod = 9057 where cliparcod = 901"),
                   QStringLiteral("update plpg set plpgcol = 1 where plpgcod in (%1, 9056)").arg(Plano),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio, plpgcol) values "
                                  "(9058, 'OUTRA COLUNA', '0', 1, 'S', 0, 2) on conflict do nothing"),
                   QStringLiteral("insert into clp (clpcod, clpdes) values (1, 'COLUNA 1'), (2, 'COLUNA 2') on conflict do nothing"),
                   QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod) values (9057, 1) on conflict do nothing")});
    TPedidoVarejo p = venda();
    // A copy, so the setting changed further down does not alter the fixture's conf.
    TConfVarejo cf = conf;
    // Lists the codes offered for the order as it stands. p and cf are captured by reference, so
    // changes made to them between calls count. The typed pattern is the first value, followed by
    // those the list brings itself.
    const auto codigos = [&](const char *campo) {
        const TListaCodigoVarejo l = ListaCodigoVarejo(QString::fromLatin1(campo), p, cf);
        auto q = AbrirConsulta(l.sql, QVariantList{QStringLiteral("%")} + l.parametros);
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << ValorInteiro(q->valor(0));
        return r;
    };
    QList<int> tcs = codigos("cobranca");
    // Of the two bank slips only 9054 has a tbe row for company 900, so 9053 is left out. 9055 is
    // missing for another reason: its tccom is 'N'.
    EXPECT_TRUE(tcs.contains(9054) && tcs.contains(Carteira));
    EXPECT_FALSE(tcs.contains(9053) || tcs.contains(9055));
    cf.cobrancasCliente = 1;
    ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (901, 9054, 1) on conflict do nothing"));
    // With the setting on, the customer's own rows in clitc are the whole list. Carteira, offered
    // a moment ago, is gone because the customer has only 9054.
    EXPECT_EQ(codigos("cobranca"), QList<int>{9054});
    const QList<int> planos = codigos("plano");
    EXPECT_TRUE(planos.contains(Plano));
    // 120 days against the customer's 90. The plan shares its column with the one that is offered,
    // so the term is what excludes it.
    EXPECT_FALSE(planos.contains(9056));
    // a plan outside the book's columns is not offered, whatever its term
    EXPECT_FALSE(planos.contains(9058));
    // a customer without a price book has no plan to choose
    ExecutarComando(QStringLiteral("update cli set clilpcod = null where cliparcod = 901"));
    EXPECT_TRUE(codigos("plano").isEmpty());
    EXPECT_TRUE(codigos("cliente").contains(901));

    // operations: the company's list; a consumer by CPF sees those released for CPF sales; an
    // order with items under a fiscal-only operation keeps to fiscal ones
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfsit) values (9062, 'SO FISCAL', 'S', 'C', 'A'), "
                                  "(9063, 'SO GERENCIAL', 'S', 'G', 'A') on conflict do nothing"),
                   QStringLiteral("update opnf set opnfsit = 'A' where opnfcod = %1").arg(Operacao),
                   QStringLiteral("insert into eol (eolempparcod, eolopnfcod) values (900, 9062), (900, 9063) on conflict do nothing"),
                   QStringLiteral("update eol set eol_vende_cpf = case when eolopnfcod = 9063 then 'N' else 'S' end where eolempparcod = 900")});
    QList<int> ops = codigos("operacao");
    EXPECT_TRUE(ops.contains(9062) && ops.contains(9063));   // a CNPJ customer
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '12345678901' where parcod = 901"));
    // The order holds the customer's document as loaded, so it must be loaded again for the list
    // to treat him as a consumer.
    CarregarClienteVarejo(p);
    ops = codigos("operacao");
    EXPECT_TRUE(ops.contains(9062));
    EXPECT_FALSE(ops.contains(9063));
    // The order has an item and its operation is fiscal only ('C'). From here on no operation of
    // type 'G' may be offered, while the order's own operation must remain in the list.
    p.operacao = 9062;
    ops = codigos("operacao");
    EXPECT_TRUE(ops.contains(9062));
    for (int o : ops) EXPECT_NE(Texto(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), o), QStringLiteral("G")) << o;
}

} // namespace

namespace {

// The same saves under the fiscal-printer policy: a consumer's sale, always approved, served
// with what the stock leaves free whatever the lock setting, "RE" when nothing is served,
// none of the cash-and-carry's minimum value, representative pair, whole-quantity or coupon
// document checks, the invoice only printed; a CNPJ customer is not found.
TEST_F(PVVarejoTest, GravacaoNaPoliticaDoCupomFiscal)
{
    const TPoliticaVarejo ecfPolitica{.origem = QStringLiteral("balcao_ecf"), .efetivaNoLocal = false, .cupomFiscal = true};
    // The trigger fails on demand: it raises only while the session setting zv.falha_pvs is 'S'.
    // One row of the table can then break the save from inside, while the others run through the
    // same trigger untouched.
    ExecutarTodos({QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9060, 9001) on conflict do nothing"),
                   QStringLiteral("create function f_teste_falha_pvs_ecf() returns trigger language plpgsql as $$ "
                                  "begin if current_setting('zv.falha_pvs', true) = 'S' then raise exception 'falha de teste'; end if; return new; end $$"),
                   QStringLiteral("create trigger pvs_teste_falha_ecf before insert on pvs for each row execute function f_teste_falha_pvs_ecf()")});
    struct Caso {
        const char *nome;
        const char *quantidade;
        // Runs after the common reset and after the sale is built, and may change the order, the
        // tables or the printer's folder.
        std::function<void(TPedidoVarejo &)> preparar;
        QString recusa;           // the refusal, nothing written
        QString status;           // the order's status at the end
        const char *atendida;
        QStringList mensagens;
        bool faturado;
    };
    const auto sql = [](const char *s) { ExecutarComando(QString::fromUtf8(s)); };
    const Caso casos[] = {
        {"servido por inteiro", "4", [](TPedidoVarejo &) {}, {}, QStringLiteral("FT"), "4", {}, true},
        {"nada livre", "4", [&](TPedidoVarejo &) { sql("update est set estqtde = 0 where estempparcod = 900 and estprocod = 9002"); }, {},
         QStringLiteral("RE"), "0", {QStringLiteral("Nenhum item foi atendido. Pedido recusado.")}, false},
        {"sem trava corta assim mesmo", "4",
         [&](TPedidoVarejo &) {
             // With 3 in stock and the lock setting off, the order for 4 is still cut to 3: this
             // policy does not look at the setting.
             sql("update est set estqtde = 3 where estempparcod = 900 and estprocod = 9002");
             sql("update conf set conftravaprodutosemestoque = 'N' where confempparcod = 900");
         },
         {}, QStringLiteral("FT"), "3", {}, true},
        {"mínimo do cliente e RCA alternativo não contam", "2",
         [&](TPedidoVarejo &p) {
             sql("update cli set cli_valorminped = 1000 where cliparcod = 901");
             p.rcaAlternativo = p.rca;
         },
         {}, QStringLiteral("FT"), "2", {}, true},
        {"quantidade fracionada", "1.5", [](TPedidoVarejo &) {}, {}, QStringLiteral("FT"), "1.5", {}, true},
        {"operação de cupom sem pergunta nem série", "1",
         [&](TPedidoVarejo &p) {
             // The printer is switched off and no document is given, two things that stop or
             // question a coupon sale under the cash-and-carry rules. Here neither matters, as the
             // expected result is a plain invoice.
             p.operacao = 9060;
             sql("update est set estgtcodecf = estgtcode where estempparcod = 900 and estprocod = 9002");
             sinalizar(TImpressoraFiscalSimulada::ArquivoDesligada);
         },
         {}, QStringLiteral("FT"), "1", {}, true},
        {"cliente CNPJ não encontrado", "1", [&](TPedidoVarejo &) { sql("update par set parcnpjcpf = '12345678000195' where parcod = 901"); },
         QStringLiteral("Código \"Cliente\" inexistente!"), {}, "0", {}, false},
        {"gravação desfeita", "1", [&](TPedidoVarejo &) { sql("select set_config('zv.falha_pvs', 'S', false)"); },
         QStringLiteral("Erro ao gravar o pedido."), {}, "0", {}, false},
        {"faturamento falha e volta a AA", "2", [&](TPedidoVarejo &) { sql("delete from el where elempparcod = 900"); }, {}, QStringLiteral("AA"), "2",
         {}, false},
    };
    for (const Caso &c : casos) {
        // Puts back what the rows change: stock, settings, minimum value, document and the
        // trigger's switch. The series deleted by the last row is not restored, so a row added
        // after it would fail to invoice.
        ExecutarTodos({QStringLiteral("update est set estqtde = 10, estqtderes = 0 where estempparcod = 900 and estprocod = 9002"),
                       QStringLiteral("update conf set conftravaprodutosemestoque = 'S', confefetivarauto = 'N', confimpmapauto = 'S', "
                                      "confimprascauto = 'N' where confempparcod = 900"),
                       QStringLiteral("update cli set cli_valorminped = 0 where cliparcod = 901"),
                       QStringLiteral("update par set parcnpjcpf = '12345678909' where parcod = 901"),
                       QStringLiteral("select set_config('zv.falha_pvs', 'N', false)")});
        QFile::remove(pastaEcf.path() + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
        conf = LerConfVarejo(Empresa);
        impressos.clear();
        const int pedidosAntes = Contar(QStringLiteral("select count(*) from pv"));
        TPedidoVarejo p = venda(c.quantidade);
        c.preparar(p);
        // Read again because a row may have changed the settings in the database; the save gets
        // this object and not the one read before the row ran.
        conf = LerConfVarejo(Empresa);
        QStringList perguntas;
        const auto perguntar = [&perguntas](const QString &t) {
            perguntas << t;
            // Answers yes on purpose. Under the cash-and-carry policy a yes to the document
            // question stops the save, so a question asked here would show twice: in perguntas and
            // in the outcome.
            return true;
        };
        if (!c.recusa.isEmpty()) {
            QString erro;
            try {
                GravarPedidoVarejo(p, conf, *ecf, perguntar, ecfPolitica);
            } catch (const ErroPVVarejo &e) {
                erro = e.mensagem();
            }
            // Only the beginning is compared, which leaves room for a refusal that goes on with
            // further detail after the expected words.
            EXPECT_TRUE(erro.startsWith(c.recusa)) << c.nome << ": " << erro.toStdString();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv")), pedidosAntes) << c.nome;
            EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 0) << c.nome;
            EXPECT_EQ(p.pedido, 0) << c.nome;
            continue;
        }
        TResultadoVarejo r;
        try {
            r = GravarPedidoVarejo(p, conf, *ecf, perguntar, ecfPolitica);
        } catch (const Excecao &e) {
            // Records the failure and goes on, so one broken row does not hide the results of the
            // rest.
            ADD_FAILURE() << c.nome << ": " << e.mensagem().toStdString();
            continue;
        }
        EXPECT_TRUE(perguntas.isEmpty()) << c.nome;
        EXPECT_EQ(r.status, c.status) << c.nome << ": " << r.erroFaturamento.toStdString();
        EXPECT_EQ(p.itens.front().atendida, Decimal::deTexto(QString::fromLatin1(c.atendida))) << c.nome;
        EXPECT_EQ(r.faturado, c.faturado) << c.nome;
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(r.mensagens, c.mensagens) << c.nome;
        }
        // Only the first row of the history is looked at. An order that is served starts as
        // approved and that row is closed by the next status; a refused one starts and ends with
        // its single open row.
        EXPECT_EQ(historico(p.pedido).value(0), c.status == QLatin1String("RE") ? QStringLiteral("RE|Pedido Recusado|aberto")
                                                                                 : QStringLiteral("AA|Pedido Aceito e Aprovado|fechado"))
            << c.nome;
        // the invoice only: no separation map although the company prints it automatically
        if (c.faturado) {
            EXPECT_EQ(impressos, QStringList{QStringLiteral("NF|%1").arg(r.notas.value(0))}) << c.nome;
            // The invoice's quantity has to equal what was served, including the 1.5 of the
            // fractional case.
            EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(nfiqtde) from nfi where nfippcod = :0"), p.pedido)),
                      Decimal::deTexto(QString::fromLatin1(c.atendida)))
                << c.nome;
        } else {
            EXPECT_TRUE(impressos.isEmpty()) << c.nome;
        }
    }
    // Switched off for what follows: the setting belongs to the session, not to a single
    // statement.
    ExecutarComando(QStringLiteral("select set_config('zv.falha_pvs', 'N', false)"));
    // after an exclusion the window sets the reservation right: the approved order left by the
    // failed invoicing holds its 2 units, nothing else does
    ExecutarComando(QStringLiteral("update est set estqtderes = 7 where estempparcod = 900 and estprocod = 9002"));
    CorrigirEstoqueECF(Empresa);
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes from est where estempparcod = 900 and estprocod = 9002")), 2);
    // a CNPJ customer is not listed either
    const QString lista = SQLListaCodigoVarejo(QStringLiteral("consumidor"));
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '12345678000195' where parcod = 901"));
    // Narrows the list to customer 901 by slipping a condition in before its " order by", so the
    // statement must contain exactly that text, in lower case. It is done on a copy because
    // replace changes the string it is called on, and lista is needed once more below.
    EXPECT_FALSE(ExisteRegistro(QString(lista).replace(QStringLiteral(" order by"), QStringLiteral(" and cliparcod = 901 order by")), QStringLiteral("%")));
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '12345678909' where parcod = 901"));
    EXPECT_TRUE(ExisteRegistro(QString(lista).replace(QStringLiteral(" order by"), QStringLiteral(" and cliparcod = 901 order by")), QStringLiteral("%")));
}

} // namespace
