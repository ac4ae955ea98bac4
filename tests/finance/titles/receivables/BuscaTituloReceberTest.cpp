/*
 * Checks the search for receivable instalments at two levels, the SQL built from a filter and the
 * window that runs it, and then checks the summary totals against sums taken straight from doc. A
 * filter becomes a statement plus a list of values to bind, so what the user types stays data.
 * SetUp gives partner 4510 a total of 211 titles, 210 in the company and one in OutraEmpresa. The
 * expected row counts rest on those numbers and on the limit of 200.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/payables/FrameFormCPRPagResumo.h"
#include "finance/titles/payables/ResumoContasPagar.h"
#include "finance/titles/receivables/BuscaTituloReceber.h"
#include "finance/titles/receivables/FormCPRRec.h"
#include "finance/titles/receivables/FormCRecebBusca.h"
#include "framework/db/Consulta.h"
#include "framework/text/TextoParaValor.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace documento_teste {
namespace {

// Holds a single title, 45500, so one extra row is enough to show that the company filter was
// lost.
constexpr int OutraEmpresa = 4502;

class BuscaTituloReceberTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // The partner's name carries a percent sign and a quote on purpose, for the literal
        // searches below. The doubled quote is how SQL writes one quote inside a string.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (4502, 'OUTRA EMPRESA BUSCA'), (4510, 'CASA NORTE 50% O''BRIEN')"
                 " on conflict do nothing",
                 "insert into emp (empparcod, empsta) values (4502, 'M') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
        // The rows may already be there from an earlier test. Inserting them again would clash or
        // double the counts.
        if (Contar(QStringLiteral("select count(*) from cpr where cprparcod = 4510")) == 0) {
            // 210 titles of one instalment in the company, one in the other company
            ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdlan, cprvt)"
                                           " select cast(:0 as integer), 45000 + g, 'CRO', 'MA', 4510, g, localtimestamp, 10 from generate_series(1, 210) g"
                                           " union all select cast(:1 as integer), 45500, 'CRO', 'MA', 4510, 1, localtimestamp, 10"),
                            QVariantList{Empresa, OutraEmpresa});
            // One instalment is copied from each title, so rows found and titles are the same
            // number. They fall due today, inside the window's default period.
            ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgparc)"
                                           " select cprempparcod, cprcod, 1, current_date, 10, :0, '1' from cpr where cprparcod = 4510"),
                            TcBoleto);
        }
    }

    // Runs the filter's statement with its own values and returns the number of rows. When a list
    // is given, the company of each row is appended to it.
    static int Linhas(const TFiltroBuscaTitulo &f, QList<int> *empresas = nullptr)
    {
        const TFiltroSQL s = SQLBuscaTituloReceber(f);
        TConsulta q(s.sql);
        q.definirParametros(s.valores);
        q.abrir();
        if (empresas)
            for (q.primeiro(); !q.eof(); q.proximo()) *empresas << q.inteiro(QStringLiteral("cprempparcod"));
        return q.quantidadeLinhas();
    }
};

TEST_F(BuscaTituloReceberTest, EmpresaTextoLiteralELimite)
{
    TFiltroBuscaTitulo f;
    f.empresa = Empresa;
    f.parceiro = 4510;
    QList<int> empresas;
    // No limit was set, so the filter's default applies and cuts the company's 210 rows to 200.
    EXPECT_EQ(Linhas(f, &empresas), 200);   // stops at 200
    EXPECT_FALSE(empresas.contains(OutraEmpresa));
    // Company 0 means every company. With the limit raised out of the way the count is 210 + 1 =
    // 211.
    f.empresa = 0;
    f.limite = 1000;
    EXPECT_EQ(Linhas(f), 211);

    struct Caso {
        const char *coluna, *texto;
        int linhas;
    };
    // The name contains "50%". If "%" or "_" worked as wildcards, "5%0" and "_0" would both match
    // its "50" and return 211 instead of 0. The last case must be an ordinary search that finds
    // nothing, without a database error.
    const Caso casos[] = {
        {"razao", "casa norte", 211},   // %CASA%NORTE%
        {"razao", "o'brien", 211},      // a quote is only a character
        {"razao", "50%", 211},          // "%" found literally
        {"razao", "5%0", 0},
        {"razao", "_0", 0},
        {"cprcod", "45001", 1},
        {"nossonumero", "'); drop table cpr; --", 0},
    };
    for (const auto &c : casos) {
        f.colunaBusca = QString::fromLatin1(c.coluna);
        f.textoBusca = QString::fromLatin1(c.texto);
        EXPECT_EQ(Linhas(f), c.linhas) << c.coluna << " " << c.texto;
    }
    f.colunaBusca = QStringLiteral("razao");
    f.textoBusca = QStringLiteral("casa norte");
    // Spaces become wildcards and letters become capitals, so words are found in order with
    // anything between them. The pattern travels as the first bound value.
    EXPECT_EQ(SQLBuscaTituloReceber(f).valores.value(0).toString(), QStringLiteral("%CASA%NORTE%"));
    // A column name cannot be bound as a value, so an unknown one must be refused while the
    // statement is being built.
    f.colunaBusca = QStringLiteral("pardes; delete from cpr");
    EXPECT_ANY_THROW(SQLBuscaTituloReceber(f));
}

TEST_F(BuscaTituloReceberTest, JanelaDeBusca)
{
    // Moves two titles to another charge type, so the search by charge type below has a small,
    // known result.
    ExecutarComando(QStringLiteral("update cprpg set cprpgtccod = :0 where cprpgcprcod in (45001, 45002)"), TcDinheiro);
    TFormCRecebBusca busca;
    // The constructor publishes the open window in a global pointer of almost the same name as its
    // class.
    EXPECT_EQ(FormCRecebBusca, &busca);
    EXPECT_EQ(busca.EditEmp->text(), QString::number(Empresa));   // the logged company by default
    EXPECT_EQ(busca.DTPVenc1->date(), busca.DTPVenc2->date().addDays(-7));
    EXPECT_FALSE(busca.rgTipo->isVisibleTo(&busca));              // payable-only filters are not offered
    EXPECT_EQ(busca.cbTDT->count(), 2);
    busca.EditDev->setText(QStringLiteral("4510"));
    busca.Selecionar();
    EXPECT_EQ(busca.DBGridB->rowCount(), 200);   // stops at 200
    EXPECT_EQ(busca.DBGridB->horizontalHeaderItem(6)->text(), QStringLiteral("Cobrança"));
    // Title 210 comes first, so without a chosen order the highest number is on top. The cell
    // joins the document number and the instalment's label.
    EXPECT_EQ(busca.DBGridB->item(0, 2)->text(), QStringLiteral("210-1"));   // the number and the instalment's label

    // "casa norte" typed in "Razão", then a quote and a "%" found as typed
    busca.DBGridB->setCurrentCell(0, 9);
    // Characters go in one by one, as from the keyboard, and the search column follows the current
    // cell. The grid is already filtered afterwards with no call to Selecionar.
    for (QChar c : QStringLiteral("casa norte")) busca.Digitar(c);
    EXPECT_EQ(busca.ColunaBusca(), QStringLiteral("razao"));
    EXPECT_EQ(SQLBuscaTituloReceber(busca.Filtro()).valores.first().toString(), QStringLiteral("%CASA%NORTE%"));
    EXPECT_EQ(busca.DBGridB->rowCount(), 200);
    struct Caso {
        const char *texto;
        int linhas;
    };
    // Backspaces empty the text before each case; otherwise the new characters would be added to
    // the previous search.
    for (const Caso &c : {Caso{"o'brien", 200}, Caso{"50%", 200}, Caso{"5%0", 0}}) {
        while (!busca.TextoBusca().isEmpty()) busca.Digitar(QChar(u'\b'));
        for (QChar k : QString::fromLatin1(c.texto)) busca.Digitar(k);
        EXPECT_EQ(busca.DBGridB->rowCount(), c.linhas) << c.texto;
    }
    while (!busca.TextoBusca().isEmpty()) busca.Digitar(QChar(u'\b'));

    // one charge type, then several
    struct CasoCob {
        const char *cobrancas, *descricao;
        int linhas;
    };
    // Code 4201 finds the two titles changed above and shows its description. With 4202 added all
    // 210 match again, cut to 200, and a general word replaces the description.
    for (const CasoCob &c : {CasoCob{"4201", "DINHEIRO DOC", 2}, CasoCob{"4201, 4202", "VÁRIOS", 200}}) {
        busca.EditCob->setText(QString::fromLatin1(c.cobrancas));
        // setText does not emit editingFinished, so the signal is raised by hand to make the
        // window load the description.
        emit busca.EditCob->editingFinished();
        EXPECT_EQ(busca.EditCobDes->text(), QString::fromUtf8(c.descricao));
        busca.Selecionar();
        EXPECT_EQ(busca.DBGridB->rowCount(), c.linhas) << c.cobrancas;
    }
    // Cleared so that the charge type does not restrict the next search.
    busca.EditCob->clear();

    // another company only when asked; choosing gives the title and its company
    busca.EditEmp->setText(QString::number(OutraEmpresa));
    busca.Selecionar();
    ASSERT_EQ(busca.DBGridB->rowCount(), 1);
    busca.DBGridB->setCurrentCell(0, 0);
    busca.Escolher();
    // Both title and company are returned, as the chosen title may belong to a company other than
    // the logged one.
    EXPECT_EQ(busca.TituloEscolhido(), 45500);
    EXPECT_EQ(busca.EmpresaEscolhida(), OutraEmpresa);
    EXPECT_EQ(busca.result(), int(QDialog::Accepted));
}

// The totals must be the same however the summary is grouped, and the same in the query, the grid,
// the footer and the chart.
TEST_F(BuscaTituloReceberTest, ResumoIgualASomaDaGrade)
{
    const QDate hoje = QDate::currentDate();
    for (const auto &[codigo, status, valor] : {std::tuple{4520, "LA", "100.00"}, std::tuple{4521, "LA", "50.00"}, std::tuple{4522, "BA", "70.00"}}) {
        CriarDocumento(codigo, D(valor), TcBoleto, QString::fromLatin1(status));
        // Only the settled document receives a settlement time and interest, so it counts as 70 +
        // 3 = 73 paid, while the other two stay open with 100 + 50.
        ExecutarComando(QStringLiteral("update doc set docdvenc = current_date, docdbai = case when docsta = 'BA' then localtimestamp end,"
                                       " docjurosb = case when docsta = 'BA' then 3 else 0 end where doccod = :0"),
                        codigo);
    }
    // another company's document: not in a summary asked for one company, in the window's (every company)
    CriarDocumento(4523, D("999.00"), TcBoleto);
    // The amount is large and unlike the others, so a leak from the other company would stand out
    // in the totals.
    ExecutarComando(QStringLiteral("update doc set docempparcod = :0, docdvenc = current_date where doccod = 4523"), OutraEmpresa);

    // Adds two named columns over all rows. Grouping changes how many rows come back but must not
    // change these sums.
    const auto totais = [](const TFiltroSQL &s, const char *a, const char *b) {
        TConsulta q(s.sql);
        q.definirParametros(s.valores);
        q.abrir();
        Decimal ta, tb;
        for (q.primeiro(); !q.eof(); q.proximo()) {
            ta += q.decimal(QString::fromLatin1(a));
            tb += q.decimal(QString::fromLatin1(b));
        }
        return std::pair{ta, tb};
    };
    TFiltroResumoTitulos f;
    f.empresa = Empresa;
    f.de = f.ate = hoje;
    f.cobranca = TcBoleto;
    // the expected sums straight from doc
    const Decimal aberto = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(docv), 0) from doc where docempparcod = :0 and doctccod = :1"
                                                                       " and docsta in ('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE') and docdvenc = current_date"), QVariantList{Empresa, TcBoleto}));
    // Paid means value plus interest minus discount. The coalesce is needed because a null
    // discount would make the whole expression null, and the cast to date drops the time of
    // settlement.
    const Decimal pago = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(docv + docjurosb - coalesce(docdescb, 0)), 0) from doc"
                                                                     " where docempparcod = :0 and doctccod = :1 and docsta = 'BA'"
                                                                     " and docdbai::date = current_date"), QVariantList{Empresa, TcBoleto}));
    // Guards against comparing zero with zero. It is a lower bound, since the sum takes in any
    // matching document in the table.
    EXPECT_GE(aberto, D("150"));
    for (int agrupamento = 0; agrupamento < 4; ++agrupamento) {
        f.agrupamento = agrupamento;
        const auto [ta, tb] = totais(SQLResumoTitulos(f), "valor_aberto", "valor_recebido");
        EXPECT_EQ(ta, aberto) << agrupamento;
        EXPECT_EQ(tb, pago) << agrupamento;
    }
    TConsulta g(SQLResumoGrafico(f).sql);
    // The statement and its values come from two separate calls, which agree only while f stays
    // unchanged between them.
    g.definirParametros(SQLResumoGrafico(f).valores);
    g.abrir();
    // Two rows are needed, because the order is checked as well: open first, settled second.
    ASSERT_EQ(g.quantidadeLinhas(), 2);
    EXPECT_EQ(g.texto(QStringLiteral("docsta")), QStringLiteral("ABERTOS"));
    g.proximo();
    EXPECT_EQ(g.texto(QStringLiteral("docsta")), QStringLiteral("QUITADOS"));
    EXPECT_EQ(g.decimal(QStringLiteral("total")), pago);

    // the register's summary page: every company, its charge type of up to three characters;
    // the grid's columns sum to the footer, the chart has both bars
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (452, 'BOLETO RESUMO', 'BO', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    // The page's field takes three characters, so the documents move to a charge type with a
    // shorter code. The other company's document moves too, because the page sums every company.
    ExecutarComando(QStringLiteral("update doc set doctccod = 452 where doccod between 4520 and 4523"));
    // The page does not filter by company, so the 999 left out of the query's total is expected
    // here.
    const Decimal abertoTodas = aberto + D("999.00");
    TFormCPRRec registro;
    TFrameFormCPRPagResumo *pagina = registro.FrameFormCPRRecResumo1;
    pagina->DtiResI->setDate(hoje);
    pagina->DtiResF->setDate(hoje);
    pagina->EditResCobCod->clear();
    // Typed key by key, so the field's limit works as it does for a user: the fourth character of
    // 4522 is dropped and 452 remains.
    QTest::keyClicks(pagina->EditResCobCod, QStringLiteral("4522"));
    EXPECT_EQ(pagina->EditResCobCod->text(), QStringLiteral("452"));
    for (int agrupamento = 0; agrupamento < 4; ++agrupamento) {
        pagina->ComboResAgrupar->setCurrentIndex(agrupamento);
        pagina->Selecionar();
        // The number of leading columns may vary with the grouping, so the two amounts are
        // addressed from the right: open is next to last and paid is last.
        const int colunas = pagina->DBGrid2->columnCount();
        ASSERT_GE(colunas, 3);
        Decimal ta, tb;
        for (int l = 0; l < pagina->DBGrid2->rowCount(); ++l) {
            // The cells hold formatted text, so it is turned back into a value before adding.
            ta += TextoParaValor(pagina->DBGrid2->item(l, colunas - 2)->text());
            tb += TextoParaValor(pagina->DBGrid2->item(l, colunas - 1)->text());
        }
        EXPECT_EQ(ta, abertoTodas) << agrupamento;
        EXPECT_EQ(tb, pago) << agrupamento;
        EXPECT_TRUE(pagina->Label30->text().contains(QStringLiteral("Total em Aberto: ") + abertoTodas.paraTextoBR(2))) << pagina->Label30->text().toStdString();
        EXPECT_TRUE(pagina->Label30->text().contains(QStringLiteral("Total Pago: ") + pago.paraTextoBR(2)));
    }
    // The chart has one series with one set of two values, not one set per status.
    const auto series = pagina->DBChart1->chart()->series();
    ASSERT_EQ(series.size(), 1);
    const auto *barras = qobject_cast<QBarSeries *>(series.first());
    ASSERT_TRUE(barras);
    ASSERT_EQ(barras->barSets().first()->count(), 2);   // "ABERTOS" and "QUITADOS"
    // each bar in a colour of its own
    QBarSet *barrasTotais = barras->barSets().first();
    // Bars of one set share a colour, so the second bar is marked as selected and drawn in
    // selectedColor. The two colours must differ for the bars to be told apart.
    EXPECT_FALSE(barrasTotais->isBarSelected(0));
    EXPECT_TRUE(barrasTotais->isBarSelected(1));
    EXPECT_NE(barrasTotais->color(), barrasTotais->selectedColor());
}


TEST_F(BuscaTituloReceberTest, CodigoAlteradoSelecionaDeNovoETituloOrdena)
{
    // A second partner with a single title makes a fresh search visible: one row for this partner,
    // 200 for the other.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (4511, 'OUTRO CLIENTE BUSCA', 'OUTRO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdlan, cprvt)"
                                   " values (:0, 45601, 'CRO', 'MA', 4511, 9, localtimestamp, 10) on conflict do nothing"),
                    Empresa);
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgparc)"
                                   " values (:0, 45601, 1, current_date, 10, :1, '1') on conflict do nothing"),
                    QVariantList{Empresa, TcBoleto});
    TFormCRecebBusca busca;
    busca.CheckQData->setChecked(true);
    // leaving a partner other than the one selected selects again, with its name and trade name
    busca.EditDev->setText(QStringLiteral("4511"));
    // Only the signal is raised and Selecionar is not called, so the rows must come from the
    // field's own handler.
    emit busca.EditDev->editingFinished();
    ASSERT_EQ(busca.DBGridB->rowCount(), 1);
    EXPECT_EQ(busca.DBGridB->item(0, 0)->text(), QStringLiteral("45601"));
    EXPECT_EQ(busca.EditDevDes->text(), QStringLiteral("OUTRO CLIENTE BUSCA"));
    EXPECT_EQ(busca.EditDevFan->text(), QStringLiteral("OUTRO"));
    busca.EditDev->setText(QStringLiteral("4510"));
    emit busca.EditDev->editingFinished();
    EXPECT_EQ(busca.DBGridB->rowCount(), 200);

    // a title click orders by that column, descending on a second click, ascending on a third
    struct Caso {
        int coluna;
        const char *primeira;
        bool descendente;
    };
    // The fourth click is on another column and starts ascending again, without keeping the
    // previous direction. Both 45001 and 45210 reach the top although only 200 of 210 rows are
    // shown, so the order is applied by the query before the limit and not to the rows already in
    // the grid.
    const Caso cliques[] = {{0, "45001", false}, {0, "45210", true}, {0, "45001", false}, {2, "1-1", false}};
    for (const auto &c : cliques) {
        emit busca.DBGridB->horizontalHeader()->sectionClicked(c.coluna);
        EXPECT_EQ(busca.OrdemDescendente(), c.descendente);
        // Stops here when the grid is empty, because item(0, ...) would be null.
        ASSERT_GT(busca.DBGridB->rowCount(), 0);
        EXPECT_EQ(busca.DBGridB->item(0, c.coluna)->text(), QString::fromLatin1(c.primeira)) << c.coluna;
    }
    // The column shows labels such as "1-1" but is ordered by the document number behind them.
    EXPECT_EQ(busca.ColunaOrdem(), QStringLiteral("cprdocnum"));
    // the typed value and number take only what they may
    busca.EditVl->clear();
    // The letter is dropped and the decimal comma stays. The note number below accepts digits
    // alone.
    QTest::keyClicks(busca.EditVl, QStringLiteral("12a,5"));
    EXPECT_EQ(busca.EditVl->text(), QStringLiteral("12,5"));
    QTest::keyClicks(busca.EditNota, QStringLiteral("7x8"));
    EXPECT_EQ(busca.EditNota->text(), QStringLiteral("78"));
}

} // namespace
} // namespace documento_teste
