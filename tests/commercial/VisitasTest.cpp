// The visits of the sales force over six customers and ten visits: the lists by their filters
// and the counters against hand-computed values, bad typed input kept out of the statements,
// scheduling the checked customers and rescheduling the checked visits as one transaction
// (and a second workstation doing the same), the comments and answers of the visit view and
// the main window's list, and the next visit's dialog.
#include "commercial/visits/FiltroVisitas.h"
#include "commercial/visits/FrmAddVisita.h"
#include "commercial/visits/FrmManVisitas.h"
#include "commercial/visits/FrmManVisitasVisu.h"
#include "commercial/visits/FrmReagVisitas.h"
#include "commercial/visits/GradeVisitas.h"
#include "commercial/visits/ListaComentariosVisitas.h"
#include "commercial/visits/PainelFiltroVisitas.h"
#include "commercial/visits/ServicosVisitas.h"
#include "commercial/visits/TotaisVisitas.h"
#include "framework/core/Excecao.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"
#include "desk/VisitasApoio.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <thread>

namespace {

// Code of the test company, used both for its partner row and for its company row, and passed to
// the list statements.
constexpr int kEmpresaVisitas = 94000;

// Fixture with six customers and ten visits, written again before each test. Expected results name
// visits by their position in the table of SetUp, from 0 to 9, because the real codes come from
// the database; m_visitas translates between the two. The tests change these rows freely, so each
// one needs the fixture in its starting state.
class VisitasTest : public TesteComBanco {
protected:
    // The session globals are saved before they are replaced so that TearDown can put them back.
    // Dialog answers left over from another test are thrown away, as they would be given to the
    // wrong dialog.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        m_empresa = EmpresaAtual;
        m_usuario = UsuarioLogado;
        m_parceiro = ParceiroUsuarioLogado;
        EmpresaAtual = kEmpresaVisitas;
        UsuarioLogado = QStringLiteral("zorvane");
        // Seller 94010 is the person logged in; the comment test changes this to see the other
        // side of a conversation.
        ParceiroUsuarioLogado = 94010;
        // Accumulated sales follow from the invoices: 1000 for 94001, 500 + 300 = 800 for 94003,
        // and nothing for 94005, whose 999 is cancelled. The orders cover a status that counts
        // ("AA", "FT") and one that does not ("EX", "NC"). The invoice and order inserts have no
        // conflict clause, so their rows must not exist yet.
        for (const char *c : {
                 "insert into mun (muncod, mundes, munufsigla) values (94000, 'CIDADE VISITA', 'ZZ') on conflict do nothing",
                 "insert into par (parcod, pardes, parsit, parmuncod) values (94000, 'EMPRESA VISITAS', 'A', 94000), (94001, 'CLIENTE A', 'A', 94000), "
                 "(94002, 'CLIENTE B', 'A', 94000), (94003, 'CLIENTE C', 'A', 94000), (94004, 'CLIENTE D', 'A', 94000), (94005, 'CLIENTE E', 'A', 94000), "
                 "(94006, 'CLIENTE F', 'A', 94000), (94010, 'VENDEDOR UM', 'A', 94000), (94011, 'VENDEDOR DOIS', 'A', 94000) on conflict do nothing",
                 "insert into emp (empparcod) values (94000) on conflict do nothing",
                 "insert into rca (rcaparcod) values (94010), (94011) on conflict do nothing",
                 "insert into cli (cliparcod, cli_av_codigo, cli_cabecas_gado, climuncodent, clircaparcod) values (94001, 2, 10, 94000, 94010), "
                 "(94002, 1, 50, 94000, 94010), (94003, 2, 100, 94000, 94011), (94004, 2, null, 94000, 94011), (94005, 1, 200, 94000, 94011), "
                 "(94006, 2, 5, 94000, 94011) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (94030, 'VENDA VISITA', 'G', 'A', 'S', 'VE') "
                 "on conflict do nothing",
                 "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvc, nfopnfcod, nfcadhorario) values "
                 "(94000, 94001, 940001, '1', 'FT', 1000, 94030, now()), (94000, 94003, 940002, '1', 'FT', 500, 94030, now()), "
                 "(94000, 94003, 940003, '1', 'FT', 300, 94030, now()), (94000, 94005, 940004, '1', 'EX', 999, 94030, now())",
                 "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt) values (94101, 94000, 94001, 'AA', 100), (94102, 94000, 94002, 'EX', 50), "
                 "(94103, 94000, 94003, 'FT', 200), (94105, 94000, 94005, 'NC', 70)"})
            ExecutarComando(QString::fromLatin1(c));
        // the ten visits: customer, performed (days ago, null open), launcher, performer, order, type
        const struct {
            int cliente;
            // Days before today; -1 marks a visit still open.
            int realizada;
            // 0 in realizou becomes null in the table, while 0 in pedido is stored as it is.
            int lancou, realizou, pedido;
            const char *tipo;
        } visitas[] = {{94001, 10, 94010, 94010, 94101, "N"}, {94001, -1, 94010, 0, 0, "N"},     {94002, 20, 94011, 94011, 94102, "R"},
                       {94002, 5, 94010, 94010, 0, "P"},      {94003, -1, 94011, 0, 0, "R"},     {94003, 3, 94010, 94011, 94103, "N"},
                       {94004, 40, 94010, 94010, 0, "N"},     {94005, -1, 94010, 0, 0, "P"},     {94005, 2, 94010, 94010, 94105, "N"},
                       {94006, 1, 94010, 94010, 0, "N"}};
        // Inserted one at a time in table order, so position i of m_visitas holds the code of row
        // i.
        for (const auto &v : visitas) {
            // Contar serves here to read the integer that "returning" gives back. The day count is
            // bound twice, once to test for an open visit and once to compute the date: 10 becomes
            // ten days ago at 10:00. Every visit is scheduled for the present moment.
            m_visitas << Contar(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, "
                                               "visitas_cod_vendedor, visitas_cod_vendedor_realizou, visitas_cod_pedido, visitas_tipo, visitas_obs, visitas_nat) "
                                               "values (:0, localtimestamp(0), case when cast(:1 as integer) < 0 then null else current_date - cast(:2 as integer) + time '10:00' end, :3, "
                                               "nullif(:4, 0), :5, :6, 'TEXTO ' || :7, 'I') returning visitas_cod"),
                                QVariantList{v.cliente, v.realizada, v.realizada, v.lancou, v.realizou, v.pedido, QString::fromLatin1(v.tipo), v.cliente});
        }
    }
    // The three globals outlive the fixture, so other tests would otherwise run under this company
    // and user.
    void TearDown() override
    {
        EmpresaAtual = m_empresa;
        UsuarioLogado = m_usuario;
        ParceiroUsuarioLogado = m_parceiro;
    }

    // The fixture's filter: every visit of the six customers (their state is "ZZ").
    static TFiltroVisitas Filtro()
    {
        // State "ZZ" belongs to the fixture's town alone, which keeps customers of other data out
        // of the lists.
        TFiltroVisitas f;
        f.uf = QStringLiteral("ZZ");
        // The limit case relies on this order, in which visits 0, 1 and 2 come first.
        f.ordemV = 0;
        f.ordemC = 1;
        return f;
    }
    // The fixture indexes of the visits a list holds.
    QSet<int> Indices(const TFiltroSQL &sql) const
    {
        // indexOf gives -1 for a visit that is not in the fixture, so a stranger in the list
        // breaks the comparison instead of going unnoticed.
        QSet<int> r;
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        for (q->primeiro(); !q->eof(); q->proximo()) r.insert(int(m_visitas.indexOf(q->inteiro(QStringLiteral("visitas_cod")))));
        return r;
    }
    // Being a set, the result checks who is listed, not the order or a customer appearing twice.
    static QSet<int> Clientes(const TFiltroSQL &sql)
    {
        QSet<int> r;
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        for (q->primeiro(); !q->eof(); q->proximo()) r.insert(q->inteiro(QStringLiteral("cliparcod")));
        return r;
    }
    // Open means without a realised date. The database accepts a single open visit per customer,
    // so the answer is 0 or 1.
    int Abertas(int cliente) const
    {
        return Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = :0 and visitas_data_realizacao is null"), cliente);
    }

    // Codes of the ten visits by fixture position.
    QList<int> m_visitas;
    int m_empresa = 0, m_parceiro = 0;
    QString m_usuario;
};

TEST_F(VisitasTest, ListaDeVisitasPorFiltros)
{
    // Taken from the local clock, while SetUp uses the database's current_date; the date cases
    // need both to be on the same day.
    const QDate hoje = QDate::currentDate();
    // Each case starts from a fresh Filtro() and changes only what it is about; esperado holds
    // fixture positions.
    const struct {
        const char *nome;
        std::function<void(TFiltroVisitas &)> ajuste;
        QSet<int> esperado;
    } casos[] = {
        {"todas", [](TFiltroVisitas &) {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"pendentes", [](TFiltroVisitas &f) { f.situacao = 0; }, {1, 4, 7}},
        {"realizadas", [](TFiltroVisitas &f) { f.situacao = 1; }, {0, 2, 3, 5, 6, 8, 9}},
        {"retorno", [](TFiltroVisitas &f) { f.tipo = 2; }, {2, 4}},
        {"pos venda", [](TFiltroVisitas &f) { f.tipo = 3; }, {3, 7}},
        {"realizadas ha 10 dias",
         [hoje](TFiltroVisitas &f) {
             // Date kind 2 looks at the day the visit was realised. Only visit 0 was realised
             // exactly ten days ago.
             f.tipoData = 2;
             f.qualquerDataVisita = false;
             f.dtiV = f.dtfV = hoje.addDays(-10);
         },
         {0}},
        {"lancadas hoje",
         [hoje](TFiltroVisitas &f) {
             // With the date kind left at its default, the range is read against the launch date,
             // and all ten were launched today.
             f.qualquerDataVisita = false;
             f.dtiV = f.dtfV = hoje;
         },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"animais entre so o segundo",
         [](TFiltroVisitas &f) {
             // The lower bound is blank, so everything up to 60 passes: 10, 50 and 5 head, and
             // also visit 6, whose customer has null and counts as 0.
             f.comparacaoAnimais = TComparacaoVisitas::Entre;
             f.animais2 = QStringLiteral("60");
         },
         {0, 1, 2, 3, 6, 9}},
        {"animais inferior",
         [](TFiltroVisitas &f) {
             // Strictly below 10: the customer with exactly 10 is left out, while 5 and the null
             // one stay.
             f.comparacaoAnimais = TComparacaoVisitas::Inferior;
             f.animais1 = QStringLiteral("10");
         },
         {6, 9}},
        {"acumulado maior ou igual",
         [](TFiltroVisitas &f) { f.valor1 = QStringLiteral("500,00"); },
         {0, 1, 4, 5}},
        {"acumulado entre e contagem",
         [](TFiltroVisitas &f) {
             // Customer 94002 has bought nothing, which is within 0 to 900, and has two realised
             // visits. 94003, with 800, also fits the range and has two visits, but one is still
             // open, so the count looks at realised ones.
             f.comparacaoValor = TComparacaoVisitas::Entre;
             f.valor1 = QStringLiteral("0");
             f.valor2 = QStringLiteral("900");
             f.qtdeVisitas = QStringLiteral("2");
         },
         {2, 3}},
        {"sem visita em aberto", [](TFiltroVisitas &f) { f.semVisitaAberta = true; }, {2, 3, 6, 9}},
        {"sem visita em aberto e pendentes",
         [](TFiltroVisitas &f) {
             // The two conditions exclude each other: a customer without open visits has no
             // pending one to list.
             f.semVisitaAberta = true;
             f.situacao = 0;
         },
         {}},
        {"vendedor lancou ou realizou", [](TFiltroVisitas &f) { f.vendedor = QStringLiteral("94011"); }, {2, 4, 5}},
        {"vendedor pendentes", [](TFiltroVisitas &f) {
             // Seller 94011 launched visits 2 and 4 and performed visit 5; of these only 4 is
             // still open.
             f.vendedor = QStringLiteral("94011");
             f.situacao = 0;
         }, {4}},
        {"cliente", [](TFiltroVisitas &f) { f.cliente = QStringLiteral("94003"); }, {4, 5}},
        {"vendedor do cliente", [](TFiltroVisitas &f) { f.rca = QStringLiteral("94010"); }, {0, 1, 2, 3}},
        {"prospects", [](TFiltroVisitas &f) { f.areaVenda = QStringLiteral("1"); }, {2, 3, 7, 8}},
        {"ultima compra sem nota no periodo",
         [hoje](TFiltroVisitas &f) {
             // Every invoice was registered at the moment of SetUp, so no last purchase falls on
             // yesterday, and customers who never bought do not slip in.
             f.qualquerDataUC = false;
             f.dtiUC = f.dtfUC = hoje.addDays(-1);
         },
         {}},
        {"valor com aspas conta zero", [](TFiltroVisitas &f) { f.valor1 = QStringLiteral("1' or '1'='1"); }, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"limite", [](TFiltroVisitas &f) { f.limite = QStringLiteral("3"); }, {0, 1, 2}},
    };
    for (const auto &c : casos) {
        // A new filter for each case, so that no setting leaks into the next one.
        TFiltroVisitas f = Filtro();
        c.ajuste(f);
        EXPECT_EQ(Indices(SQLListaVisitas(f, kEmpresaVisitas)), c.esperado) << c.nome;
    }
    // every order column runs, both ways
    for (int i = 0; i < TitulosOrdemVisitas().size(); ++i) {
        TFiltroVisitas f = Filtro();
        f.ordemV = i;
        // Even columns run ascending and odd ones descending.
        f.decrescenteV = i % 2 == 1;
        // Ordering must not lose rows; a column whose join dropped visits without a value would
        // give fewer than ten.
        EXPECT_EQ(Indices(SQLListaVisitas(f, kEmpresaVisitas)).size(), 10) << TitulosOrdemVisitas()[i].toStdString();
    }
}

TEST_F(VisitasTest, ListaDeClientesEReagendamento)
{
    TFiltroVisitas f = Filtro();
    // All six customers appear, including those whose visits are all realised.
    EXPECT_EQ(Clientes(SQLListaClientesVisitas(f)), (QSet<int>{94001, 94002, 94003, 94004, 94005, 94006}));
    // 94001, 94003 and 94005 each have an open visit and fall out.
    f.semVisitaAberta = true;
    EXPECT_EQ(Clientes(SQLListaClientesVisitas(f)), (QSet<int>{94002, 94004, 94006}));
    f = Filtro();
    // 1000 for 94001 and 800 for 94003 reach the minimum; the cancelled 999 of 94005 does not help
    // it.
    f.valor1 = QStringLiteral("500");
    EXPECT_EQ(Clientes(SQLListaClientesVisitas(f)), (QSet<int>{94001, 94003}));
    // An inactive partner leaves the customer list. The change stays in force for the order loop
    // below, which is why that expects five and not six.
    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = 94006"));
    EXPECT_FALSE(Clientes(SQLListaClientesVisitas(Filtro())).contains(94006));
    for (int i = 0; i < TitulosOrdemClientes().size(); ++i) {
        TFiltroVisitas o = Filtro();
        o.ordemC = i;
        EXPECT_EQ(Clientes(SQLListaClientesVisitas(o)).size(), 5) << TitulosOrdemClientes()[i].toStdString();
    }

    // the rescheduling list: open visits only; its first selection lists today's launches
    TPainelFiltroVisitas painel(TPainelFiltroVisitas::Uso::Reagendamento, QDate::currentDate());
    // Typed into the panel, not into the filter, so this part also covers how the panel turns its
    // fields into a filter.
    painel.EditUF->setText(QStringLiteral("ZZ"));
    // Any visit date is off at the start in this use of the panel, so the range set at
    // construction applies.
    EXPECT_FALSE(painel.CheckQdataVisita->isChecked());
    EXPECT_EQ(Indices(SQLListaReagendamento(painel.Filtro(), kEmpresaVisitas)), (QSet<int>{1, 4, 7}));
    // Of the open visits 1, 4 and 7, only 4 was launched by 94011.
    painel.EditVend->setText(QStringLiteral("94011"));
    EXPECT_EQ(Indices(SQLListaReagendamento(painel.Filtro(), kEmpresaVisitas)), (QSet<int>{4}));
    TFiltroVisitas r = Filtro();
    // Visit 7 drops out because its customer has no valid purchases; 1 and 4 belong to customers
    // with 1000 and 800.
    r.valor1 = QStringLiteral("500");
    EXPECT_EQ(Indices(SQLListaReagendamento(r, kEmpresaVisitas)), (QSet<int>{1, 4}));
}

TEST_F(VisitasTest, CodigosDigitadosRecusadosAntesDoSQL)
{
    const struct {
        std::function<void(TFiltroVisitas &)> ajuste;
        // False for the seller of the visit, a field the customer list ignores; there the same bad
        // text must do no harm and all six customers come back.
        bool listaClientes;   // the customer list reads the field too
    } casos[] = {
        {[](TFiltroVisitas &f) { f.cliente = QStringLiteral("1 or 1=1"); }, true},
        {[](TFiltroVisitas &f) { f.vendedor = QStringLiteral("94010'"); }, false},
        {[](TFiltroVisitas &f) { f.rcaAlternativo = QStringLiteral("1;drop table visitas"); }, true},
        {[](TFiltroVisitas &f) { f.uf = QStringLiteral("Z'"); }, true},
        {[](TFiltroVisitas &f) { f.municipio = QStringLiteral("94000 or true"); }, true},
    };
    // The exception must come while the statement is being built, hence no query is opened around
    // the first two calls.
    for (const auto &c : casos) {
        TFiltroVisitas f = Filtro();
        c.ajuste(f);
        EXPECT_THROW(SQLListaVisitas(f, kEmpresaVisitas), Excecao);
        EXPECT_THROW(SQLListaReagendamento(f, kEmpresaVisitas), Excecao);
        if (c.listaClientes) EXPECT_THROW(SQLListaClientesVisitas(f), Excecao);
        else EXPECT_EQ(Clientes(SQLListaClientesVisitas(f)).size(), 6);
    }
    // Counts the whole table, so it also relies on no visits existing besides the fixture's.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), 10);
}

TEST_F(VisitasTest, ContadoresDaLista)
{
    TFrmManVisitas j;
    // The state must be typed before selecting, as the click reads the panel.
    j.Filtro->EditUF->setText(QStringLiteral("ZZ"));
    j.tbselecionarClick();
    // Totals come from the rows the click has loaded: visits 1, 4 and 7 are pending and the other
    // seven realised.
    const TTotaisVisitas t = j.Totais();
    EXPECT_EQ(t.visitasSelecionadas, 10);
    EXPECT_EQ(t.visitasPendentes, 3);
    EXPECT_EQ(t.visitasRealizadas, 7);
    EXPECT_EQ(t.clientesSelecionados, 6);
    // Prospects are customers, not visits: 94002 and 94005, although they have two visits each.
    EXPECT_EQ(t.prospects, 2);
    // the "EX" and "NC" orders count their customers as buyers, never as orders or value
    EXPECT_EQ(t.clientesCompraram, 4);
    // Orders 94101 and 94103 count, worth 100 + 200 = 300.
    EXPECT_EQ(t.pedidos, 2);
    EXPECT_EQ(t.valorPedidos, Decimal::deTexto(u"300"));
    // Compared as one list, so the order of the totals boxes matters too.
    QStringList textos;
    for (QLineEdit *e : j.EditsTotais) textos << e->text();
    EXPECT_EQ(textos, (QStringList{"10", "3", "7", "6", "2", "4", "2", "R$ 300,00"}));

    // one order on two rows counts once; another company's order counts 0
    QList<TLinhaTotalVisita> linhas(3);
    // Two rows of the same customer with the same order 7, as happens when several visits lead to
    // one sale.
    linhas[0].cliente = linhas[1].cliente = 1;
    linhas[0].pedido = linhas[1].pedido = 7;
    linhas[0].statusPedido = linhas[1].statusPedido = QStringLiteral("AA");
    // Both rows carry the full 1234; adding per row would give 2468.
    linhas[0].valorPedido = linhas[1].valorPedido = Decimal(1234);
    linhas[2].cliente = 2;
    // Order 8 has neither status nor value. It still counts as an order and adds nothing to the
    // sum.
    linhas[2].pedido = 8;
    const TTotaisVisitas u = CalcularTotaisVisitas(linhas);
    EXPECT_EQ(u.pedidos, 2);
    EXPECT_EQ(u.valorPedidos, Decimal(1234));
    EXPECT_EQ(TextosTotaisVisitas(u).last(), QStringLiteral("R$ 1.234,00"));
}

// Each customer's count of realised visits (visitas_realizadas_cli, kept by the visits' triggers)
// against a count of the rows, after every kind of change a visit goes through.
TEST_F(VisitasTest, RealizadasContadasPorClienteAcadaAlteracao)
{
    // Number of customers whose kept count differs from the real one; 0 means they agree. The full
    // join also finds a customer present on one side only, and "is distinct from" treats the
    // missing side as a difference. Kept rows of 0 are left out first, because a customer without
    // realised visits has no group on the other side.
    const auto divergentes = [] {
        return Contar(QStringLiteral(
            "select count(*) from (select visitas_cliparcod as c, count(*) as n from visitas where visitas_data_realizacao is not null "
            "and visitas_cliparcod between 94001 and 94006 group by visitas_cliparcod) v "
            "full join (select vrc_cliparcod as c, vrc_qtde as n from visitas_realizadas_cli where vrc_cliparcod between 94001 and 94006 "
            "and vrc_qtde <> 0) k on k.c = v.c where v.n is distinct from k.n"));
    };
    // A customer without a row in the kept table reads as 0.
    const auto qtde = [](int cliente) {
        return Contar(QStringLiteral("select coalesce((select vrc_qtde from visitas_realizadas_cli where vrc_cliparcod = :0), 0)"), cliente);
    };
    // If the counts were wrong from the start, no later step would mean anything, so the test
    // stops here.
    ASSERT_EQ(divergentes(), 0) << "the fixture's ten visits";
    EXPECT_EQ(qtde(94002), 2);
    EXPECT_EQ(qtde(94001), 1);
    // The steps run one after the other on the same data, so each esperado includes the effect of
    // those before it. 94001, for example, goes from 1 to 3 with the two inserted and to 2 when
    // visit 0 is deleted.
    const struct {
        const char *caso;
        QString sql;
        QVariantList valores;
        // The customer to look at after the step, and the count it must have by then.
        int cliente, esperado;
    } passos[] = {
        {"several customers in one statement",
         QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_nat) values "
                        "(94001, localtimestamp, localtimestamp, 94010, 'I'), (94001, localtimestamp, localtimestamp, 94010, 'I'), "
                        "(94004, localtimestamp, localtimestamp, 94010, 'I'), (94004, localtimestamp, null, 94010, 'I')"),
         {}, 94001, 3},
        {"an open visit realised", QStringLiteral("update visitas set visitas_data_realizacao = localtimestamp where visitas_cod = :0"), {m_visitas[4]}, 94003, 2},
        {"a realised visit reopened", QStringLiteral("update visitas set visitas_data_realizacao = null where visitas_cod = :0"), {m_visitas[9]}, 94006, 0},
        {"a realised visit moved to another customer", QStringLiteral("update visitas set visitas_cliparcod = 94005 where visitas_cod = :0"), {m_visitas[6]},
         94005, 2},
        {"another column changed", QStringLiteral("update visitas set visitas_obs = 'OUTRO', visitas_data_realizacao = visitas_data_realizacao + interval '1 hour' "
                                                   "where visitas_cliparcod = 94002"),
         {}, 94002, 2},
        {"a realised visit deleted", QStringLiteral("delete from visitas where visitas_cod = :0"), {m_visitas[0]}, 94001, 2},
        {"an open visit deleted", QStringLiteral("delete from visitas where visitas_cod = :0"), {m_visitas[7]}, 94005, 2},
    };
    for (const auto &p : passos) {
        ExecutarComando(p.sql, p.valores);
        // Checked for all six customers, so a step that spoils the count of somebody else is found
        // as well, such as the customer a moved visit left behind.
        EXPECT_EQ(divergentes(), 0) << p.caso;
        EXPECT_EQ(qtde(p.cliente), p.esperado) << p.caso;
    }
    // 94004 began with 1, got one more realised visit in the first step, making 2, and lost visit
    // 6 to 94005.
    EXPECT_EQ(qtde(94004), 1) << "the one inserted; the fixture's moved to 94005";
}

TEST_F(VisitasTest, AgendamentoDosClientesMarcadosNumaTransacao)
{
    // Customer 94001 already has this open visit, so scheduling must move it instead of adding a
    // second.
    const int aberta = m_visitas[1];
    const QDateTime data(QDate::currentDate().addDays(3), QTime(8, 30));
    // The result counts customers handled: two visits inserted and one updated.
    EXPECT_EQ(AgendarVisitasClientes({94002, 94004, 94001}, data, QStringLiteral("Externa"), QStringLiteral("LEVAR AMOSTRAS"), 94011), 3);
    EXPECT_EQ(Abertas(94002), 1);
    EXPECT_EQ(Abertas(94004), 1);
    EXPECT_EQ(Abertas(94001), 1);
    auto q = AbrirConsulta(QStringLiteral("select visitas_cod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo, visitas_nat, "
                                          "visitas_funparcod from visitas where visitas_cliparcod = 94001 and visitas_data_realizacao is null"));
    // Same code as before, which proves that the existing row was rewritten.
    EXPECT_EQ(q->inteiro(QStringLiteral("visitas_cod")), aberta);
    EXPECT_EQ(q->dataHora(QStringLiteral("visitas_data_agendamento")), data);
    EXPECT_EQ(q->inteiro(QStringLiteral("visitas_cod_vendedor")), 94011);
    EXPECT_EQ(q->texto(QStringLiteral("visitas_obs")), QStringLiteral("LEVAR AMOSTRAS"));
    EXPECT_EQ(q->texto(QStringLiteral("visitas_tipo")), QStringLiteral("N"));
    // "Externa" is stored as "E", although the fixture created this visit with "I".
    EXPECT_EQ(q->texto(QStringLiteral("visitas_nat")), QStringLiteral("E"));
    // The two customers without an open visit received new rows, with the person, the launch date
    // and the default type "N" filled in.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod in (94002, 94004) and visitas_funparcod = 94011 "
                                    "and visitas_dlan is not null and visitas_tipo = 'N'")),
              2);

    // a failure on the third customer: none written
    ExecutarComando(QStringLiteral("create function f_falha_visita() returns trigger language plpgsql as $$ begin "
                                   "if new.visitas_cliparcod = 94006 then raise exception 'falha forçada'; end if; return new; end $$"));
    // Also fires on update, so it would stop the change whether 94006 got a new visit or had one
    // moved.
    ExecutarComando(QStringLiteral("create trigger falha_visita before insert or update on visitas for each row execute function f_falha_visita()"));
    const int antes = Contar(QStringLiteral("select count(*) from visitas"));
    // 94005 comes first in the next call and has open visit 7, so its date is changed before the
    // failure happens.
    const QDateTime agendadaE = SelecionarValor(QStringLiteral("select visitas_data_agendamento from visitas where visitas_cod = :0"), m_visitas[7]).toDateTime();
    // 94005 and 94003 only have visits moved; the insert for 94006 is the one that raises the
    // exception.
    EXPECT_THROW(AgendarVisitasClientes({94005, 94003, 94006}, data, QStringLiteral("Interna"), QStringLiteral("X"), 94010), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), antes);
    // This is the check that shows the rollback: the earlier two were updates, which leave the row
    // count the same with or without it.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select visitas_data_agendamento from visitas where visitas_cod = :0"), m_visitas[7]).toDateTime(), agendadaE);

    // the window: nothing checked, then the failure shown with the panel and the grid given back
    TFrmManVisitas j;
    j.Filtro->EditUF->setText(QStringLiteral("ZZ"));
    j.tbselecionarClick();
    // The customer grid has one row for each of the six customers.
    ASSERT_EQ(j.DBGridCli->rowCount(), 6);
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    // Nothing is marked yet, so the click must stop at its message without touching the table.
    EXPECT_FALSE(j.sbIncluirVisitaClick());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Marque algum cliente.")));
    // Column 2 holds the customer code and column 0 the mark, where "X" means checked. Only the
    // customer refused by the trigger is marked.
    for (int l = 0; l < j.DBGridCli->rowCount(); ++l)
        if (j.DBGridCli->item(l, 2)->text().toInt() == 94006) j.DBGridCli->item(l, 0)->setText(QStringLiteral("X"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j.sbIncluirVisitaClick());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("falha forçada")));
    // The panel and the grid must be usable again after an error, or the user could not correct
    // and retry.
    EXPECT_TRUE(j.PanelLancamento->isEnabled());
    EXPECT_TRUE(j.DBGridCli->isEnabled());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), antes);
    // No dialog appeared for which the test had not queued an answer.
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// Two workstations schedule the same customer at once: the second waits for the first and
// moves the visit it wrote.
TEST_F(VisitasTest, DuasEstacoesAgendamOMesmoCliente)
{
    // Carries the main connection's process number to the other thread, which waits for that
    // process to be blocked.
    std::atomic<int> pidPrincipal{0};
    // Tells the main thread that the other transaction has written its row and not yet committed.
    std::atomic<bool> segurando{false};
    // The second workstation needs its own connection, since two transactions cannot be open side
    // by side on a single one.
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        b->iniciarTransacao();
        TConsulta agenda(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo) "
                                        "values (94004, now(), 94011, 'ESTACAO B', 'N')"),
                         b.get());
        agenda.executar();
        // Raised only after the insert has run. Any earlier, the main thread could schedule first
        // and the two would never meet.
        segurando = true;
        // Holds the commit back until the main connection is really waiting, so the collision does
        // not depend on timing.
        BancoTeste::aguardarBloqueio(pidPrincipal);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Read before scheduling, because afterwards this connection is stuck until the other one
    // commits.
    pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    // Waits here for ESTACAO B to commit, then finds its visit and rewrites it.
    AgendarVisitasClientes({94004}, QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)), QStringLiteral("Interna"), QStringLiteral("ESTACAO A"), 94010);
    // Joined before the checks, so the other transaction is finished by the time the rows are
    // read.
    outra.join();
    // One open visit, with the text of the last to write: no duplicate and no error for the user.
    EXPECT_EQ(Abertas(94004), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select visitas_obs from visitas where visitas_cliparcod = 94004 and visitas_data_realizacao is null"))),
              QStringLiteral("ESTACAO A"));
    // a plain second open visit is refused by the database
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento) values (94004, now())")), Excecao);
}

TEST_F(VisitasTest, ReagendamentoDasVisitasMarcadas)
{
    TFrmReagVisitas j;
    j.Filtro->EditUF->setText(QStringLiteral("ZZ"));
    j.tbselecionarClick();
    ASSERT_EQ(j.DBGridVisitas->rowCount(), 3);   // today's launches, open
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    // -1 means nothing was checked, distinct from a count of visits rescheduled.
    EXPECT_EQ(j.sbIncluirVisitaClick(), -1);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Marque algum cliente.")));
    // All three are marked, so that the one performed elsewhere in the meantime is among them.
    for (int l = 0; l < j.DBGridVisitas->rowCount(); ++l) j.DBGridVisitas->item(l, 0)->setText(QStringLiteral("X"));
    // another workstation performs one of them after the list was read
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_r"));
    // Goes through a second connection, so the window's grid still shows visit 4 as open.
    TConsulta realiza(QStringLiteral("update visitas set visitas_data_realizacao = now() where visitas_cod = :0"), b.get());
    realiza.definirParametro(0, m_visitas[4]);
    realiza.executar();
    // Snapshot of the fields that rescheduling must leave alone, ordered by code so that two
    // snapshots can be compared as text. The scheduled and realised dates are left out.
    const auto retrato = [] {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws('|', visitas_cod, visitas_cliparcod, visitas_tipo, visitas_nat, "
                                                         "visitas_cod_vendedor, visitas_obs, visitas_dlan), ';' order by visitas_cod) from visitas")));
    };
    // Taken after the other workstation's update, so that the comparison covers the click alone.
    const QString antes = retrato();
    const QDateTime agendada4 = SelecionarValor(QStringLiteral("select visitas_data_agendamento from visitas where visitas_cod = :0"), m_visitas[4]).toDateTime();
    j.DtVisita->setDateTime(QDateTime(QDate::currentDate().addDays(5), QTime(14, 0)));
    // Three were checked, but the visit realised in the meantime is skipped, leaving 2.
    EXPECT_EQ(j.sbIncluirVisitaClick(), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_agendamento = :0"), QDateTime(QDate::currentDate().addDays(5), QTime(14, 0))), 2);
    // The skipped visit keeps its old schedule.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select visitas_data_agendamento from visitas where visitas_cod = :0"), m_visitas[4]).toDateTime(), agendada4);
    EXPECT_EQ(retrato(), antes);   // only the scheduled date changed
    EXPECT_TRUE(j.PanelLancamento->isEnabled());
    // The list is read again after the click, so visit 4 is gone and the marks are cleared.
    EXPECT_EQ(j.DBGridVisitas->rowCount(), 2);
    EXPECT_TRUE(LinhasMarcadas(j.DBGridVisitas).isEmpty());
    EXPECT_EQ(resp.naoEsperados(), 0);
}

TEST_F(VisitasTest, ComentariosRespostasEListaDaJanelaPrincipal)
{
    const int visita = m_visitas[1];   // launched by 94010
    // the supervisor 94011 comments
    const int comentario = IncluirComentarioVisita(visita, QStringLiteral("CONFERIR O ESTOQUE"), 94011);
    ASSERT_GT(comentario, 0);
    // Asked for the seller who launched the visit, who must see the comment with type "C".
    QList<TComentarioPendente> seller = ComentariosPendentes(94010);
    ASSERT_EQ(seller.size(), 1);
    EXPECT_EQ(seller[0].tipo, QStringLiteral("C"));
    // The author is not told about her or his own comment.
    EXPECT_TRUE(ComentariosPendentes(94011).isEmpty());

    // the seller answers in mode "V": a new vc_id, read, the answer on the new number
    {
        TFrmManVisitasVisu v(TDireitosMenu{true, true, true});
        // The mode is set before AbrirVisita, which prepares the buttons according to it: "V"
        // offers "Responder", "G" offers "Incluir".
        v.Modo = QStringLiteral("V");
        v.AbrirVisita(visita);
        ASSERT_EQ(v.QuantidadeComentarios(), 1);
        EXPECT_EQ(v.sbIncluirComentario->text(), QStringLiteral("Responder"));
        EXPECT_TRUE(v.sbIncluirComentario->isEnabled());
        // The window is never shown, so isVisible() would be false for everything; isVisibleTo
        // tells whether the bar itself was hidden.
        EXPECT_FALSE(v.ToolBarVisita->isVisibleTo(&v));
        // Opens the answer box for typing; until then it is not meant to be edited.
        v.sbIncluirComentarioClick();
        EXPECT_FALSE(v.MemoResposta->isReadOnly());
        v.MemoResposta->setPlainText(QStringLiteral("ESTOQUE CONFERIDO"));
        EXPECT_TRUE(v.sbGravarClick());
        // answered: "Responder" is off
        EXPECT_FALSE(v.sbIncluirComentario->isEnabled());
    }
    auto q = AbrirConsulta(QStringLiteral("select vc_id, vc_c_lido, vc_resposta, vc_r_usuparcod, vc_r_lida from visita_comentario where vc_visitas_cod = :0"), visita);
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    // Saving the answer gives the comment a new number, so the code returned at the start can no
    // longer be used to find it.
    const int novo = q->inteiro(QStringLiteral("vc_id"));
    EXPECT_GT(novo, comentario);
    EXPECT_EQ(q->texto(QStringLiteral("vc_c_lido")), QStringLiteral("S"));
    EXPECT_EQ(q->texto(QStringLiteral("vc_resposta")), QStringLiteral("ESTOQUE CONFERIDO"));
    EXPECT_EQ(q->inteiro(QStringLiteral("vc_r_usuparcod")), 94010);
    // Answering also counts as reading, and nothing is pending for the seller any more.
    EXPECT_TRUE(ComentariosPendentes(94010).isEmpty());

    // the main window's list shows the answer to its author; "Visualizar" marks it read
    ParceiroUsuarioLogado = 94011;
    // Reads the comments of the person logged in, which is why the global was switched to 94011
    // beforehand.
    TListaComentariosVisitas lista;
    lista.Atualizar();
    ASSERT_EQ(lista.Itens().size(), 1);
    // The same row now appears as "R", an answer, for the person who commented.
    EXPECT_EQ(lista.Itens()[0].tipo, QStringLiteral("R"));
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    QString modo;
    // Runs when the view opens inside Visualizar. It notes the mode and closes the window, without
    // which the call would not return.
    resp.responderCom([&](QWidget *w) {
        auto *v = qobject_cast<TFrmManVisitasVisu *>(w);
        // The cast gives null for any other dialog, and modo then stays empty and fails the check
        // below.
        if (v) modo = v->Modo;
        if (v) v->reject();
    });
    lista.Visualizar();
    EXPECT_EQ(modo, QStringLiteral("G"));
    // Looked up by the new number, the one created when the answer was saved.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select vc_r_lida from visita_comentario where vc_id = :0"), novo)), QStringLiteral("S"));
    // The list refreshes itself after the view closes; the answer just read is no longer pending.
    EXPECT_TRUE(lista.Itens().isEmpty());

    // deleting the visit deletes its comments
    IncluirComentarioVisita(visita, QStringLiteral("OUTRO"), 94011);
    {
        TFrmManVisitasVisu v(TDireitosMenu{true, true, true});
        v.Modo = QStringLiteral("G");
        v.AbrirVisita(visita);
        EXPECT_EQ(v.sbIncluirComentario->text(), QStringLiteral("Incluir"));
        // Deleting asks for confirmation, answered in advance.
        resp.responder(QStringLiteral("Sim"));
        EXPECT_TRUE(v.tbExcluirClick());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cod = :0"), visita), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visita_comentario where vc_visitas_cod = :0"), visita), 0);
    EXPECT_EQ(resp.naoEsperados(), 0);
}

TEST_F(VisitasTest, AlteracaoEExclusaoDaVisitaNaVisualizacao)
{
    // Visit 7 is open and of type "P", so it can be edited and shows "Pós Venda".
    const int visita = m_visitas[7];
    TFrmManVisitasVisu v(TDireitosMenu{true, true, true});
    v.Modo = QStringLiteral("G");
    v.AbrirVisita(visita);
    EXPECT_EQ(v.EditCodigo->text().toInt(), visita);
    EXPECT_EQ(v.ComboTipo->currentText(), QStringLiteral("Pós Venda"));
    // The fixture leaves the attendance empty, which appears as no choice in the box.
    EXPECT_EQ(v.ComboAtend->currentIndex(), -1);
    v.tbAlterarClick();
    ASSERT_TRUE(v.EmAlteracao());
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    // Saving is refused and the message names the column. The view has to remain in edit mode so
    // that the typed data is not lost.
    EXPECT_FALSE(v.tbGravarClick());   // attendance required
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("visitas_atend")));
    EXPECT_TRUE(v.EmAlteracao());
    // Second entry of each box: attendance "P" and type "R".
    v.ComboAtend->setCurrentIndex(1);
    v.ComboTipo->setCurrentIndex(1);
    v.EditAgendamento->setDateTime(QDateTime(QDate::currentDate().addDays(2), QTime(11, 0)));
    EXPECT_TRUE(v.tbGravarClick());
    // The three letters are type, attendance and nature: "R", "P" and the "I" that was there
    // before.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select visitas_tipo || visitas_atend || visitas_nat from visitas where visitas_cod = :0"), visita)),
              QStringLiteral("RPI"));

    // a failed delete is shown and the visit stays
    ExecutarComando(QStringLiteral("create function f_nao_exclui() returns trigger language plpgsql as $$ begin raise exception 'exclusão bloqueada'; end $$"));
    // Raises an error for every deletion of a visit, which makes the delete fail inside the
    // database.
    ExecutarComando(QStringLiteral("create trigger nao_exclui before delete on visitas for each row execute function f_nao_exclui()"));
    // A comment is added so the test can see whether it survives the failed delete.
    IncluirComentarioVisita(visita, QStringLiteral("FICA"), 94011);
    // "Sim" confirms the deletion and "OK" closes the error that follows.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(v.tbExcluirClick());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("exclusão bloqueada")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cod = :0"), visita), 1);
    // Comment and visit are kept together: removing the comment while the visit stays would leave
    // half a deletion.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visita_comentario where vc_visitas_cod = :0"), visita), 1);
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// F1 in the view opens the help; painting the view brings an open lookup (or message) window
// in front of it.
TEST_F(VisitasTest, AjudaEDialogoAbertoNaFrenteDaVisualizacao)
{
    // -1 is no topic, so the check fails if F1 never reaches the handler.
    int topico = -1;
    DefinirExibidorAjuda([&topico](int t) { topico = t; });
    // a lookup window open first, then the view shown over it
    QWidget lista;
    // The view looks for open windows, and this name makes the plain widget pass for a lookup
    // list.
    lista.setObjectName(QStringLiteral("FormL"));
    lista.show();
    // The list must really be active first; otherwise bringing it back to the front would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    TFrmManVisitasVisu v(TDireitosMenu{true, true, true});
    v.AbrirVisita(m_visitas[0]);
    v.show();
    QTest::keyClick(&v, Qt::Key_F1);
    EXPECT_EQ(topico, TFrmManVisitasVisu::TopicoAjuda);
    EXPECT_TRUE(v.isVisible()) << "F1 leaves the view open";
    // The handler refers to the local variable topico and must be gone before the test returns.
    DefinirExibidorAjuda(nullptr);
    // repaint() paints at once instead of waiting for the event loop, and painting is what
    // triggers the change of windows.
    v.repaint();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&lista)) << "the list brought in front of the view";
    lista.close();
}

TEST_F(VisitasTest, DialogoDaProximaVisita)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // The database clock is used for the dates of the cases, without fractions of a second.
    const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
    TFrmAddVisita d;
    d.memoaddobs->setPlainText(QStringLiteral("LIGAR"));
    d.ComboTipo->setCurrentIndex(1);
    // Each rejected case has one thing wrong and the other fields valid, so the message can be
    // traced to a single rule.
    const struct {
        QDateTime data;
        int tipo;
        const char *obs;
        // Null when the dialog must accept the values.
        const char *mensagem;   // none: accepted
    } casos[] = {
        {agora.addDays(-1), 1, "LIGAR", "A Data da próxima visita não pode ser anterior a data atual."},
        {QDateTime(agora.date(), QTime(0, 0)), -1, "LIGAR", "Escolha o tipo da visita."},
        {QDateTime(agora.date(), QTime(0, 0)), 1, "  ", "Informe a Observação para o agendamento da visita."},
        {QDateTime(agora.date(), QTime(0, 0)), 1, "LIGAR", nullptr},
        {QDateTime(agora.date(), QTime(23, 59)), 2, "LIGAR", nullptr},
    };
    for (const auto &c : casos) {
        // The same dialog serves all cases; an Accepted left from an earlier one would hide a
        // failure.
        d.setResult(0);
        // Midnight of today is already past, yet the fourth case accepts it: the rule compares
        // days, not hours.
        d.DataProVisita->setDateTime(c.data);
        d.ComboTipo->setCurrentIndex(c.tipo);
        d.memoaddobs->setPlainText(QString::fromUtf8(c.obs));
        // Queued only when a message is expected, since an unused answer would be left for a later
        // dialog.
        if (c.mensagem) resp.responder(QStringLiteral("OK"));
        // Returns true exactly in the cases without a message.
        EXPECT_EQ(d.bbOkClick(), c.mensagem == nullptr) << c.obs;
        if (c.mensagem) EXPECT_TRUE(resp.ultimoTexto().contains(QString::fromUtf8(c.mensagem))) << c.mensagem;
        else EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(resp.naoEsperados(), 0);
}

} // namespace
