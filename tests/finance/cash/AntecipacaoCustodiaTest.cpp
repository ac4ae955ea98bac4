// Anticipation of receivables and its reversal, cheques in custody and the custody reversal:
// the movements they post, their refusals (nothing written), the closing check of each
// movement date, and two workstations acting on one cheque at once.
#include "BaixaTeste.h"
#include "BuscaTituloTeste.h"
#include "finance/cash/AntecipacaoTitulos.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/DevolucaoCheques.h"
#include "finance/cash/FormAntTit.h"
#include "finance/cash/FormCustCheque.h"
#include "finance/cash/FormDevDoc.h"
#include "finance/cash/FormEstAnt.h"
#include "finance/cash/FormEstCustCheque.h"
#include "finance/cash/FormPagDoc.h"
#include "finance/cash/FormReapDoc.h"
#include "finance/cash/PagamentoDocumentos.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/Consulta.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <atomic>
#include <functional>
#include <thread>

namespace baixa_teste {
namespace {

// These two codes are repeated as literals in the SQL of SetUp, which creates the charge type and
// the cost centre they name. Changing one side alone would leave the cheques pointing at rows that
// SetUp did not prepare.
constexpr int TcCheque = 4204;
constexpr int CentroCusto = 4230;

// The tests build documents with codes from 6000 to 6999, run a service or a window on them, and
// read the result back with SQL: the document's status, its history in docs and its movements in
// cxmv. Codes outside that range would escape both the counting helper and the removal in
// TearDown.
class AntecipacaoCustodiaTest : public BaseBaixa {
protected:
    // The table-driven tests call this again for each case, so the statements have to bear
    // repetition: inserts skip or update on conflict, the rest are plain updates and deletes. The
    // repetition also undoes what a case prepared, such as a fee account set to null or an
    // operator rate of 1.5.
    void SetUp() override
    {
        BaseBaixa::SetUp();
        // Order matters here. The confconta row is inserted before it is updated, so the update
        // has a row to change, and cxmvs rows go before cxmv because they are selected through it.
        // Account 92 becomes both the anticipation fee account and the reversal account, which the
        // tests look for in the movements.
        for (const char *sql : {
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tctaxacartao) values (4204, 'CHEQUE DOC', 'CH', 'N', 'S', 'N', 0)"
                 " on conflict (tccod) do update set tctaxacartao = 0, tclancx = 'S'",
                 "insert into centro_custo (cc_id, cc_descricao) values (4230, 'CENTRO DOC') on conflict do nothing",
                 "insert into confconta (confcontacod) values (1) on conflict do nothing",
                 "update confconta set confcontaanteciptittaxa = 92, confcontataxacartao = null",
                 "update conf set confcontaestornoantecip = 92 where confempparcod = 4201",
                 "update tcxmv set tcxmvsigla = 'CR' where tcxmvsigla = 'CRX'",
                 // grouped movements stand for no document: found by their note
                 "delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvobs like 'NF6%')",
                 "delete from cxmv where cxmvobs like 'NF6%'",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4205, 'CHEQUE DEVOLVIDO DOC', 'CHDV', 'N', 'S', 'N')"
                 " on conflict do nothing",
                 "insert into tdvch (tdvchcod, tdvchdes, tdvchsigla) values (4201, 'SEM FUNDOS DOC', 'SF'), (4202, 'DEFINITIVA DOC', 'DR')"
                 " on conflict do nothing",
                 "insert into cli (cliparcod) values (4210) on conflict do nothing",
                 "update cli set clibloq = 'N', clibloqobs = null where cliparcod = 4210"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // What the services create outside this world's document codes (the netting's new
    // documents) and the registers changed, put back: a run of the whole program shares one database.
    void TearDown() override
    {
        // The order follows the lookups: cxmvs is found through cxmv, and cxmv, docs and cde
        // through doc, so doc goes last in each group. Documents created by a payment get codes
        // the tests do not choose and are recognised by their doc_pagdoc_id; the others are
        // recognised by the code range or by the note of a grouped movement.
        for (const char *sql : {
                 "delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv join doc on doccod = cxmvdoccod where docempparcod = 4201"
                 " and doc_pagdoc_id is not null)",
                 "delete from cxmv where cxmvdoccod in (select doccod from doc where docempparcod = 4201 and doc_pagdoc_id is not null)",
                 "delete from docs where docsdoccod in (select doccod from doc where docempparcod = 4201 and doc_pagdoc_id is not null)",
                 "delete from cde where cdedoccod in (select doccod from doc where docempparcod = 4201 and doc_pagdoc_id is not null)",
                 "delete from doc where docempparcod = 4201 and doc_pagdoc_id is not null",
                 "delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvdoccod between 6000 and 6999 or cxmvobs like 'NF6%')",
                 "delete from cxmv where cxmvdoccod between 6000 and 6999 or cxmvobs like 'NF6%'",
                 "delete from docs where docsdoccod between 6000 and 6999",
                 "delete from doc where doccod between 6000 and 6999",
                 "update tcxmv set tcxmvsigla = 'CR' where tcxmvsigla = 'CRX'",
                 "update tc set tctdoc = 'BO', tctaxacartao = null where tccod = 4202",
                 "update cli set clibloq = 'N', clibloqobs = null where cliparcod = 4210"})
            ExecutarComando(QString::fromLatin1(sql));
        // The base class finishes last, after the rows added on top of its own data are gone.
        BaseBaixa::TearDown();
    }

    // An open cheque of the value due in the days, with its account and cost centre.
    static int Cheque(int codigo, const char *valor, int dias)
    {
        // The cost centre is added by a separate update after the document exists. Without it the
        // custody refuses the cheque, which one of the refusal cases provokes by setting the
        // column back to null.
        Documento(codigo, valor, dias, QStringLiteral("CRC"), TcCheque);
        ExecutarComando(QStringLiteral("update doc set doc_cc_id = :0 where doccod = :1"), {CentroCusto, codigo});
        return codigo;
    }
    // Counts movements tied to a test document together with grouped ones, which carry no document
    // and are known by their note alone. A refusal test needs both halves, or a grouped movement
    // left behind would go unnoticed.
    static int MovimentosTodos() { return Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod between 6000 and 6999 or cxmvobs like 'NF6%'")); }
    static Decimal Movimento(int documento, const char *sigla, const char *tipo)
    {
        // The sum covers the movements of one kind and one direction with status 'B'. No movement
        // gives 0 instead of null, so it can be compared directly, and a posting made twice shows
        // as a doubled amount: 80 where 40 is expected.
        return Dec(QStringLiteral("select coalesce(sum(cxmvv), 0) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0"
                                  " and tcxmvsigla = :1 and cxmvtipo = :2 and cxmvsta = 'B'"),
                   QVariantList{documento, QString::fromLatin1(sigla), QString::fromLatin1(tipo)});
    }
    // Turns a refusal into its message, and a call that goes through into an empty text. Comparing
    // the message therefore also proves that the call was refused. Other exception types pass
    // through, and inside a worker thread that would end the program.
    static QString Recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // This is the day on the program's clock, while many checks in SQL use current_date of the
    // server. Tests that mix the two expect both to be on the same day.
    static QDate Hoje() { return QDate::currentDate(); }
};

// The fee over the days from anticipation to due date, compound or simple, rounded to cents.
TEST_F(AntecipacaoCustodiaTest, FuncaoCalcularJuros)
{
    const QDate d = Hoje();
    // ini and fim are days counted from today, so the cases do not depend on the day of the run. A
    // month is 30 days: 2000 at 2 % over 60 days gives 2000 × (1.02² − 1) = 80.80 compound and
    // 2000 × 0.02 × 2 = 80.00 simple. Over 15 days at 3 %, 1000 × (1.03^0.5 − 1) rounds to 14.89.
    // An anticipation after the due date counts 0 days and costs nothing.
    struct Caso {
        const char *valor, *taxa;
        int ini, fim;
        const char *tipo;
        int dias;
        const char *juros;
    } casos[] = {
        {"1000", "2", 0, 30, "C", 30, "20.00"},   {"2000", "2", 0, 60, "C", 60, "80.80"}, {"2000", "2", 0, 60, "S", 60, "80.00"},
        {"1000", "3", 0, 15, "C", 15, "14.89"},   {"1000", "3", 0, 15, "S", 15, "15.00"}, {"1000", "2", 10, 0, "C", 0, "0"},
        {"1000", "0", 0, 30, "C", 30, "0"},       {"0", "2", 0, 30, "C", 30, "0"},
    };
    for (const Caso &c : casos) {
        // The anticipation date comes before the due date in the arguments; swapping them would
        // give 0 days and no fee instead of an error.
        const TTaxasAntecipacao t = CalcularTaxaAntecipacao(D(c.valor), D(c.taxa), d.addDays(c.ini), d.addDays(c.fim), QString::fromLatin1(c.tipo));
        EXPECT_EQ(t.dias, c.dias) << c.valor << " " << c.tipo << " " << c.fim;
        EXPECT_EQ(t.taxa, D(c.juros)) << c.valor << " " << c.tipo << " " << c.fim;
    }
}

// Two cheques anticipated at 2 %/month compound into the box: "AN" in the box, a credit of the
// value and a debit of the fee on the anticipation date each; the lists show the same fees.
TEST_F(AntecipacaoCustodiaTest, AntecipacaoDeCheques)
{
    Cheque(6501, "1000", 30);
    Cheque(6502, "2000", 60);
    TListaSelecao lista;
    TFiltrosAntecipacao f;
    // The cheques fall due 30 and 60 days from now, so the date filter is switched off to have
    // both listed.
    f.qualquerData = true;
    // The rate, the date and the "C" given to the list are the same ones given to the service
    // further down. That is what allows the fee computed by the query to be compared with the fee
    // that the service posts.
    lista.Selecionar(SQLTitulosAntecipar(), ValoresTitulosAntecipar(Empresa, D("2"), Hoje(), QStringLiteral("C")),
                     CondicoesTitulosAntecipar(f), OrdemAntecipacao());
    ASSERT_EQ(lista.Q.quantidadeRegistros(), 2);
    ASSERT_TRUE(lista.Q.localizar(QStringLiteral("doccod"), 6502));
    // Two months of 2 % on 2000 make 80.80, and the net value is what remains: 2000 − 80.80 =
    // 1919.20.
    EXPECT_EQ(lista.Q.campo(QStringLiteral("vltaxa")).decimal(), D("80.80"));
    EXPECT_EQ(lista.Q.campo(QStringLiteral("vlliq")).decimal(), D("1919.20"));

    // The leading 0 chooses the cheque kind; a document of another charge type is refused under
    // it. Each line carries its own date and rate, so one call can mix different terms, and "C"
    // asks for compound interest.
    TServicoAntecipacao().Antecipar(0, Caixa, QStringLiteral("C"), {{6501, Hoje(), D("2")}, {6502, Hoje(), D("2")}});
    for (int doc : {6501, 6502}) {
        EXPECT_EQ(Status(doc), QStringLiteral("AN"));
        EXPECT_EQ(Contar(QStringLiteral("select docdonocxcod from doc where doccod = :0"), doc), Caixa);
        // A document keeps the code of the last movement posted for it, hence the comparison with
        // the highest code instead of with any movement of the cheque.
        EXPECT_EQ(Contar(QStringLiteral("select doccxmvcod from doc where doccod = :0"), doc),
                  Contar(QStringLiteral("select max(cxmvcod) from cxmv where cxmvdoccod = :0"), doc));
        // Counts the movements dated on another day and expects none. The amounts checked below
        // show that there are movements for this to be true of.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod = :0 and cxmv_d_conc <> current_date"), doc), 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = :0 and docsdocsta = 'AN'"), doc), 1);
    }
    // The gross value and the fee are separate movements. The box receives 1000 and gives back 20,
    // not a single entry of 980, so the full amount can be read from the credit alone.
    EXPECT_EQ(Movimento(6501, "ANCH", "C"), D("1000"));
    EXPECT_EQ(Movimento(6501, "ANCH", "D"), D("20"));
    EXPECT_EQ(Movimento(6502, "ANCH", "D"), D("80.80"));
    // 92 is the fee account that SetUp writes to confconta; the debit has to follow that setting.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod = 6502 and cxmvtipo = 'D' and cxmv_conta_id = 92")), 1);

    // the second tab: the fees the movements posted
    f.tipoData = 2;
    // With the date filter on again and both ends of the range set to today, the cheque due in 60
    // days cannot be found by its due date. It is listed through the kind of date chosen just
    // above.
    f.qualquerData = false;
    f.de = f.ate = Hoje();
    // This query needs only the company as a value. The rate and the date were stored by the
    // anticipation, so the fee comes from what was posted and not from a new calculation.
    lista.Selecionar(SQLTitulosAntecipados(), {Empresa}, CondicoesTitulosAntecipados(f), OrdemAntecipacao());
    ASSERT_TRUE(lista.Q.localizar(QStringLiteral("doccod"), 6502));
    EXPECT_EQ(lista.Q.campo(QStringLiteral("vltaxaantecip")).decimal(), D("80.80"));
    EXPECT_EQ(lista.Q.campo(QStringLiteral("numdiasantecip")).inteiro(), 60);
}

// Each refusal leaves every document open and no movement.
TEST_F(AntecipacaoCustodiaTest, RecusasDaAntecipacao)
{
    // preparo runs after both cheques exist and just before the call, and "select 1" stands for a
    // case with nothing to prepare. Where the fault is in cheque 6512, cheque 6511 is acceptable
    // and comes first, so the case also shows that work begun on the first is undone.
    struct Caso {
        const char *nome;
        const char *preparo;
        int caixa;
        int dias;   // anticipation date from today
        const char *mensagem;
    } casos[] = {
        {"sem conta de taxa", "update confconta set confcontaanteciptittaxa = null", Caixa, 0,
         "Para essa operação é necessário cadastrar conta de taxa para antecipação de título."},
        {"sem caixa", "select 1", 0, 0, "Informe o Caixa."},
        {"caixa fechado na data", "select 1", CaixaFechado, -7, "Data de Lançamento não permitida. Caixa fechado."},
        {"ja antecipado", "update doc set docsta = 'AN' where doccod = 6512", Caixa, 0, "O Documento: 6512 não está mais aguardando baixa."},
        {"taxa da operadora sem conta", "update tc set tctaxacartao = 1.5 where tccod = 4204", Caixa, 0,
         "Para essa operação é necessário cadastrar conta de taxa de operação para antecipação de cartão."},
        {"boleto como cheque", "update doc set doctccod = 4202 where doccod = 6512", Caixa, 0, "O Documento: 6512 não é do tipo de título escolhido."},
    };
    for (const Caso &c : casos) {
        // Restores the settings changed by the previous case. Without it, the null fee account of
        // the first case would make the following ones fail with its message.
        SetUp();
        Cheque(6511, "100", 30);
        Cheque(6512, "100", 30);
        ExecutarComando(QString::fromUtf8(c.preparo));
        const QString recusa = Recusa([&] {
            // The day offset is applied to the first cheque only; the second one stays on today.
            // In the closed-box case the date seven days back is therefore the one refused.
            TServicoAntecipacao().Antecipar(0, c.caixa, QStringLiteral("C"), {{6511, Hoje().addDays(c.dias), D("2")}, {6512, Hoje(), D("2")}});
        });
        // Only the start of the message is compared, since more text may follow it. The name of
        // the case goes into the failure output, because the loop shares one set of assertions.
        EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.mensagem))) << c.nome << ": " << recusa.toStdString();
        EXPECT_EQ(Status(6511), QStringLiteral("LA")) << c.nome;
        EXPECT_EQ(MovimentosTodos(), 0) << c.nome;
    }
}

// The reversal posts what was typed on the company's reversal account and gives back "LA";
// an anticipation reversed already is not reversed again; no account: refused.
TEST_F(AntecipacaoCustodiaTest, EstornoDeAntecipacao)
{
    // The cheque is anticipated through the service and not by setting its status, so the reversal
    // finds the movements and the history that a real anticipation leaves.
    Cheque(6521, "100", 30);
    TServicoAntecipacao().Antecipar(0, Caixa, QStringLiteral("C"), {{6521, Hoje(), D("2")}});
    // The account is removed after the anticipation, so the refusal can come from the reversal
    // alone. The status still being "AN" afterwards shows that the check stops it before the
    // document is changed.
    ExecutarComando(QStringLiteral("update conf set confcontaestornoantecip = null where confempparcod = 4201"));
    EXPECT_EQ(Recusa([] { TServicoAntecipacao().Estornar({{6521, D("40")}}, true, QDate()); }),
              QStringLiteral("É necessário configurar a conta de Estorno de Antecipação."));
    EXPECT_EQ(Status(6521), QStringLiteral("AN"));
    ExecutarComando(QStringLiteral("update conf set confcontaestornoantecip = 92 where confempparcod = 4201"));
    // The 40 is the amount typed by the user. It is neither the 100 of the cheque nor the 98 left
    // after the fee, and the movement must carry exactly that amount. The date argument is null
    // here, and the movement is expected on today's date, which is also the day of the
    // anticipation.
    TServicoAntecipacao().Estornar({{6521, D("40")}}, true, QDate());
    EXPECT_EQ(Status(6521), QStringLiteral("LA"));
    EXPECT_EQ(Movimento(6521, "EL", "D"), D("40"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = 6521 and tcxmvsigla = 'EL'"
                                    " and cxmv_conta_id = 92 and cxmv_d_conc = current_date and cxmvcxcod = 11")),
              1);
    // The first reversal brought the document back to "LA", so a repeated call finds nothing to
    // reverse. The sum staying at 40 instead of reaching 80 proves that the refusal came without a
    // second debit.
    EXPECT_TRUE(Recusa([] { TServicoAntecipacao().Estornar({{6521, D("40")}}, true, QDate()); }).contains(QStringLiteral("não está mais antecipado")));
    EXPECT_EQ(Movimento(6521, "EL", "D"), D("40"));
}

// Three cheques grouped: one "CR" of value + interest - discount standing for all of them.
TEST_F(AntecipacaoCustodiaTest, CustodiaAgrupada)
{
    Cheque(6531, "100", 10);
    Cheque(6532, "200", 20);
    Cheque(6533, "300", 30);
    // Each line is document, discount, interest and payment date. The amounts are 100 + 5, 200 −
    // 10 and 300, which add up to 595 in one movement. The first flag after the list asks for the
    // grouping.
    TServicoCustodia().Custodiar(Caixa, {{6531, D("0"), D("5"), Hoje()}, {6532, D("10"), D("0"), Hoje()}, {6533, D("0"), D("0"), Hoje()}}, true,
                                 false);
    // A grouped movement has no document code, so it is looked up by its note, the numbers of the
    // cheques joined by commas. Its code is kept because the cheques have to point to it.
    const int mov = Contar(QStringLiteral("select cxmvcod from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where tcxmvsigla = 'CR'"
                                          " and cxmvobs = 'NF6531,NF6532,NF6533' and cxmvdoccod is null and cxmvtipo = 'C'"));
    ASSERT_GT(mov, 0);
    EXPECT_EQ(Dec(QStringLiteral("select cxmvv from cxmv where cxmvcod = :0"), mov), D("595"));
    // The three cheques share the code of the one movement. This link is how a cheque leads to its
    // grouped movement, since the movement itself names no document code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6531 and 6533 and docsta = 'CS' and doccxmvcod = :0"), mov), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod between 6531 and 6533 and docsdocsta = 'CS'")), 3);
}

// Refusals of the custody: nothing written.
TEST_F(AntecipacaoCustodiaTest, RecusasDaCustodia)
{
    // In contrast to the anticipation cases, the day offset goes to the second cheque, as does the
    // fault prepared on a document. The first cheque is valid in those cases, and its status and
    // the absence of movements show that the grouping is written whole or not at all.
    struct Caso {
        const char *nome;
        const char *preparo;
        int caixa;
        int dias;   // payment date of the second cheque from today
        const char *mensagem;
    } casos[] = {
        {"sem tipo CR", "update tcxmv set tcxmvsigla = 'CRX' where tcxmvsigla = 'CR'", Caixa, 0,
         "É necessário configurar um tipo de movimentação de caixa com a sigla CR (Custódia de titulos a receber) "},
        {"pagamento em dia fechado", "select 1", CaixaFechado, -7, "Data de Lançamento não permitida. Caixa fechado."},
        {"sem centro de custo", "update doc set doc_cc_id = null where doccod = 6542", Caixa, 0, "Esse documento não possui um Centro de Custo."},
        {"ja em custodia", "update doc set docsta = 'CS' where doccod = 6542", Caixa, 0, "O agrupamento não deve possuir título em custódia."},
        {"ja baixado", "update doc set docsta = 'BA' where doccod = 6542", Caixa, 0, "O Documento: 6542 não está mais aguardando baixa."},
        {"cobrancas distintas", "update tc set tctdoc = 'CH' where tccod = 4202; update doc set doctccod = 4202 where doccod = 6542", Caixa, 0,
         "Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de Cobrança."},
    };
    // SetUp is repeated so that each case starts from two open cheques and the configured movement
    // types, whatever the previous case changed.
    for (const Caso &c : casos) {
        SetUp();
        Cheque(6541, "100", 10);
        Cheque(6542, "100", 10);
        // A preparation may hold two statements separated by a semicolon, and they are executed
        // one at a time. The case of different charge types needs both: type 4202 first becomes a
        // cheque type, so that the refusal is about mixing types and not about a document that is
        // no cheque.
        for (const QString &sql : QString::fromUtf8(c.preparo).split(u';')) ExecutarComando(sql);
        const QString recusa = Recusa([&] {
            TServicoCustodia().Custodiar(c.caixa, {{6541, D("0"), D("0"), Hoje()}, {6542, D("0"), D("0"), Hoje().addDays(c.dias)}}, true, false);
        });
        // The movement type is found by its sigla, so it gets "CR" back right after the attempt,
        // before the assertions and the next case.
        ExecutarComando(QStringLiteral("update tcxmv set tcxmvsigla = 'CR' where tcxmvsigla = 'CRX'"));
        // Charge type 4202 is not restored by the SetUp of this class, and other tests rely on it
        // being a "BO" type.
        ExecutarComando(QStringLiteral("update tc set tctdoc = 'BO' where tccod = 4202"));
        EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.mensagem))) << c.nome << ": " << recusa.toStdString();
        EXPECT_EQ(Status(6541), QStringLiteral("LA")) << c.nome;
        EXPECT_EQ(MovimentosTodos(), 0) << c.nome;
    }
    // The limit is strict: exactly 10 on 100 does not exceed it and 10.01 does. A base value of 0
    // gives false instead of a division by zero or a warning for any amount.
    EXPECT_FALSE(ExcedeDezPorCento(D("0"), D("5")));
    EXPECT_FALSE(ExcedeDezPorCento(D("100"), D("10")));
    EXPECT_TRUE(ExcedeDezPorCento(D("100"), D("10.01")));
}

// The reversal on the competence date: a cheque whose box is closed that day is skipped with
// its warning, the other goes back to "LA" with an "EL" of what its custody brought in.
TEST_F(AntecipacaoCustodiaTest, EstornoDeCustodia)
{
    Cheque(6551, "100", 10);
    Cheque(6552, "200", 10);
    // Two separate custodies in different boxes, without grouping, so that each cheque has its own
    // movement and closing one box touches one cheque only.
    TServicoCustodia().Custodiar(Caixa, {{6551, D("0"), D("0"), Hoje()}}, false, false);
    TServicoCustodia().Custodiar(CaixaFechado, {{6552, D("0"), D("10"), Hoje()}}, false, false);
    // 200 plus interest of 10. The reversal of a custody works from what was brought in, not from
    // the value of the cheque.
    EXPECT_EQ(Movimento(6552, "CR", "C"), D("210"));
    // The closing is inserted after the custody: with the box closed today, the custody itself
    // would have been refused for its date.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (4201, 12, current_date, localtimestamp, 0)"));
    // A cheque that cannot be reversed is reported in the returned list instead of raising an
    // exception, which would have stopped the other one. One notice and one reversed cheque are
    // expected from the same call.
    const QStringList avisos = TServicoCustodia().EstornarCustodia({6551, 6552}, true, QDate());
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("A Antecipação de custódia de cheque: 6552  não pode ser estornada"))) << avisos[0].toStdString();
    EXPECT_EQ(Status(6551), QStringLiteral("LA"));
    EXPECT_EQ(Status(6552), QStringLiteral("CS"));
    EXPECT_EQ(Movimento(6551, "EL", "D"), D("100"));
    // The account of the reversal is identified by its description, since its code is not fixed by
    // the test.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join conta on conta_id = cxmv_conta_id where cxmvdoccod = 6551"
                                    " and conta_descricao = 'ESTORNO DE CUSTODIA DE CHEQUE'")),
              1);
    // The custody added a "CS" row to the history of the document, and the reversal takes it away
    // again instead of leaving it next to the new status.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 6551 and docsdocsta = 'CS'")), 0);
    // again: no longer in custody, nothing more posted
    EXPECT_EQ(TServicoCustodia().EstornarCustodia({6551}, true, QDate()).size(), 1);
    // The second call gave a notice for the cheque, and the debit is still 100 and not 200.
    EXPECT_EQ(Movimento(6551, "EL", "D"), D("100"));
}

// The reversal window lists the cheques in custody of every company and reverses them from the
// logged one: a cheque's closing test reads its own company's closing of the custody's box, the
// reversal movement is written for the logged company.
TEST_F(AntecipacaoCustodiaTest, EstornoDeCustodiaDeOutraEmpresa)
{
    // One cheque goes to an open box and one to the box that is closed further down, so a single
    // call shows both outcomes.
    Cheque(6553, "100", 10);
    Cheque(6554, "150", 10);
    TServicoCustodia().Custodiar(Caixa, {{6553, D("0"), D("0"), Hoje()}}, false, false);
    TServicoCustodia().Custodiar(CaixaFechado, {{6554, D("0"), D("0"), Hoje()}}, false, false);
    // The rows of the other company go from the general to the specific: par, emp, then conf. The
    // closing is written for company 4201, which owns the cheques, and not for 4205. If the
    // closing test read the logged company instead, both cheques would be reversed.
    for (const char *sql : {"insert into par (parcod, pardes) values (4205, 'OUTRA EMPRESA DOC') on conflict do nothing",
                            "insert into emp (empparcod, empsta) values (4205, 'M') on conflict do nothing",
                            "insert into conf (confempparcod) values (4205) on conflict do nothing",
                            // the box closed today in the cheques' company, never in the logged one
                            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (4201, 12, current_date, localtimestamp, 0)"})
        ExecutarComando(QString::fromLatin1(sql));
    // EmpresaAtual is shared by the whole program. It is put back before the first ASSERT that
    // follows, because a failed ASSERT leaves the function at once and the next tests would run
    // under company 4205.
    const int empresaAntes = EmpresaAtual;
    EmpresaAtual = 4205;
    // listed from the other company, with their own company
    TConsulta lista(SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docsta in ('CS') and doccod in (6553, 6554)"), QString(), true));
    lista.abrir();
    int listados = 0;
    // Each row is checked for its company while being counted. The count is compared afterwards,
    // since an empty list would pass the loop without a single check.
    for (; !lista.eof(); lista.proximo(), ++listados) EXPECT_EQ(lista.inteiro(QStringLiteral("docempparcod")), 4201);
    EXPECT_EQ(listados, 2);
    // Each pair is a document and the company that owns it. The company selects the closing to be
    // read, while the movement takes the logged one.
    const QStringList avisos = TServicoCustodia().EstornarCustodiaPorEmpresa({{6553, 4201}, {6554, 4201}}, true, QDate());
    EmpresaAtual = empresaAntes;
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("A Antecipação de custódia de cheque: 6554  não pode ser estornada"))) << avisos[0].toStdString();
    EXPECT_EQ(Status(6553), QStringLiteral("LA"));
    EXPECT_EQ(Status(6554), QStringLiteral("CS"));
    EXPECT_EQ(Movimento(6553, "EL", "D"), D("100"));
    // Same reversal, seen from the movement: the cheque belongs to 4201 and the "EL" is recorded
    // for 4205.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = 6553 and tcxmvsigla = 'EL'"
                                    " and cxmvempparcod = 4205")),
              1);
    ExecutarComando(QStringLiteral("delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvempparcod = 4205)"));
    ExecutarComando(QStringLiteral("delete from cxmv where cxmvempparcod = 4205"));
}

// A settled cheque of 500,00 returned: open again under the returned-cheque charge type, the
// box debited what the settlement put in on the return date, the customer blocked (a number
// with a quote saves). No reason: nothing written. Re-presentable: "DR", then "RE".
TEST_F(AntecipacaoCustodiaTest, ChequeDevolvidoEReapresentado)
{
    Cheque(6571, "500", 10);
    // The doubled quote is SQL notation for one, so the stored number is 000'123. It travels into
    // the refusal message and into the note written on the customer, where an unescaped quote
    // would break the statement.
    ExecutarComando(QStringLiteral("update doc set docnum = '000''123' where doccod = 6571"));
    {
        // The dataset lives only in this block, so it is released before the return of the cheque
        // begins.
        auto ds = Baixa({6571});
        TDMDoc().BaixarDocumentos(*ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
    }
    // A return starts from a settled cheque, so the test stops here if the settlement did not take
    // place; what follows would otherwise fail for the wrong reason.
    ASSERT_EQ(Status(6571), QStringLiteral("BA"));
    // The 0 is a missing reason. The message names the document by its number, not by its code.
    EXPECT_EQ(Recusa([] { TServicoDevolucaoCheques().Devolver(Caixa, {{6571, 0, QDate::currentDate()}}); }),
              QStringLiteral("Informe o motivo de devolução do documento 000'123."));
    EXPECT_EQ(Status(6571), QStringLiteral("BA"));
    // the holding box closed on the return date: refused
    EXPECT_TRUE(Recusa([] { TServicoDevolucaoCheques().Devolver(CaixaFechado, {{6571, 4201, QDate::currentDate().addDays(-7)}}); })
                    .startsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")));
    EXPECT_EQ(Movimentos(6571, QStringLiteral("tcxmvsigla = 'CHDV'")), 0);

    // Each line is document, reason and return date. Reason 4201 is the one SetUp describes as
    // lack of funds, and the fourth field, left out here, would mark the cheque as re-presentable.
    TServicoDevolucaoCheques().Devolver(Caixa, {{6571, 4201, QDate::currentDate()}});
    EXPECT_EQ(Status(6571), QStringLiteral("LA"));
    // Being open again means more than the status: the payment and settlement dates are cleared,
    // the reason is stored and the holder is the box given. The charge type becomes 4205, the one
    // SetUp creates for returned cheques.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 6571 and doctccod = 4205 and docdpag is null and docdbai is null"
                                    " and doctdvchcod = 4201 and docdonocxcod = 11")),
              1);
    EXPECT_EQ(Movimento(6571, "CHDV", "D"), D("500"));
    EXPECT_EQ(Movimentos(6571, QStringLiteral("tcxmvsigla = 'CHDV' and cxmv_d_conc = current_date and cxmvcxcod = 11")), 1);
    // The blocking flag and its note are joined without a separator, so the expected text is "S"
    // followed directly by "CHEQ DEVOLVIDO: 000'123".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select clibloq || clibloqobs from cli where cliparcod = 4210"))),
              QStringLiteral("SCHEQ DEVOLVIDO: 000'123"));
    // returned already: a second return is refused, nothing more debited
    EXPECT_TRUE(Recusa([] { TServicoDevolucaoCheques().Devolver(Caixa, {{6571, 4201, QDate::currentDate()}}); })
                    .contains(QStringLiteral("não está baixado")));
    // Still one debit of 500; the refused second return did not bring it to 1000.
    EXPECT_EQ(Movimento(6571, "CHDV", "D"), D("500"));

    // an anticipated cheque returned re-presentable; a reason of sigla "DR" does not allow it
    Cheque(6572, "300", 30);
    // At 2 % over 30 days the fee on 300 is 6, so the box kept 294 net. The return is expected to
    // debit 300 all the same, because the fee is a separate movement.
    TServicoAntecipacao().Antecipar(0, Caixa, QStringLiteral("C"), {{6572, Hoje(), D("2")}});
    // This method answers with the message itself instead of raising it, so it is compared
    // directly. "DR" has two meanings here: as the sigla of a reason it forbids the
    // re-presentation, and as the status of a document it marks a returned cheque that may be
    // presented again.
    EXPECT_EQ(TServicoDevolucaoCheques().PodeReapresentar(4202), QStringLiteral("Alínea DEFINITIVA DOC não permite a reapresentação de cheques."));
    EXPECT_EQ(TServicoDevolucaoCheques().PodeReapresentar(0), QStringLiteral("Informe a Alínea para reapresentar o cheque."));
    // With the fourth field true the cheque ends in "DR", the status the re-presentation starts
    // from, and not in "LA" as the one before.
    TServicoDevolucaoCheques().Devolver(Caixa, {{6572, 4201, QDate::currentDate(), true}});
    EXPECT_EQ(Status(6572), QStringLiteral("DR"));
    EXPECT_EQ(Movimento(6572, "CHDV", "D"), D("300"));   // what the anticipation credited, not its net
    // The step from "DR" to "RE" can be taken once. The second call finds "RE" and is refused.
    TServicoDevolucaoCheques().Reapresentar({6572});
    EXPECT_EQ(Status(6572), QStringLiteral("RE"));
    EXPECT_TRUE(Recusa([] { TServicoDevolucaoCheques().Reapresentar({6572}); }).contains(QStringLiteral("não está mais devolvido")));
}

// Payables of 1.000,00 paid with cheques of 800,00: the payables replaced, one settled "CPF"
// per cheque and the remainder open, both linked to the replaced instalments; equal totals
// settle both sides; more cheques leave an open "CRO" on the company.
TEST_F(AntecipacaoCustodiaTest, PagamentoComChequesRecebidos)
{
    // Links, payments and difference documents from earlier runs are removed first, so the counts
    // below start from zero.
    ExecutarComando(QStringLiteral("delete from cde where cdecprpgcprempparcod = 4201 and cdecprpgcprcod = 9581"));
    ExecutarComando(QStringLiteral("delete from pagdoc where pagdocempparcod = 4201"));
    ExecutarComando(QStringLiteral("delete from doc where docempparcod = 4201 and docobs like 'DOCUMENTO LANÇADO REFERENTE A DIFERENÇA%'"));
    Documento(6581, "600", 10, QStringLiteral("CPF"));
    Documento(6582, "400", 20, QStringLiteral("CPF"));
    // Ties the two payables to instalments 1 and 2 of purchase 9581. The payment has to carry
    // these links over to the documents that replace them.
    ExecutarComando(QStringLiteral("insert into cde values (4201, 9581, 1, 6581), (4201, 9581, 2, 6582)"));
    Cheque(6583, "500", 10);
    Cheque(6584, "300", 10);
    TDiferencaPagamento dif;
    const QDate hoje = Hoje();
    // dif is still empty at this point. The payable of 600 against a cheque of 500 leaves 100
    // over, and that difference cannot become a document without a charge type.
    EXPECT_EQ(Recusa([&] { TServicoPagamentoDocumentos().Pagar(Caixa, Caixa, {{6581, D("0"), D("0"), hoje}}, {{6583, D("0"), D("0"), hoje}}, dif); }),
              QStringLiteral("Selecione o Tipo de Cobrança para o documento de diferença que será lançado."));
    EXPECT_EQ(Recusa([&] { TServicoPagamentoDocumentos().Pagar(Caixa, Caixa, {}, {{6583, D("0"), D("0"), hoje}}, dif); }),
              QStringLiteral("Selecione ao menos um documento a Pagar."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pagdoc where pagdocempparcod = 4201")), 0);
    // From here on the difference has what it needs to become a document: charge type, account,
    // cost centre and box.
    dif.cobranca = TcDinheiro;
    dif.conta = ContaDespesa;
    dif.centroCusto = CentroCusto;
    dif.caixa = Caixa;
    // The payables add up to 600 + 400 = 1000 and the cheques to 500 + 300 = 800, so 200 stays
    // open. The returned code identifies the operation and is stored on the documents it creates.
    const int op = TServicoPagamentoDocumentos().Pagar(Caixa, Caixa, {{6581, D("0"), D("0"), hoje}, {6582, D("0"), D("0"), hoje}},
                                                       {{6583, D("0"), D("0"), hoje}, {6584, D("0"), D("0"), hoje}}, dif);
    // When the totals differ, the original payables become "RN", replaced, while the cheques are
    // settled. The amounts move to new documents: 800 in settled ones and 200 in an open one.
    EXPECT_EQ(Status(6581), QStringLiteral("RN"));
    EXPECT_EQ(Status(6582), QStringLiteral("RN"));
    EXPECT_EQ(Status(6583), QStringLiteral("BA"));
    EXPECT_EQ(Status(6584), QStringLiteral("BA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pagdoc where pagdoc_id = :0"), op), 1);
    EXPECT_EQ(Dec(QStringLiteral("select coalesce(sum(docv), 0) from doc where doc_pagdoc_id = :0 and doctipo = 'CPF' and docsta = 'BA'"), op), D("800"));
    EXPECT_EQ(Dec(QStringLiteral("select coalesce(sum(docv), 0) from doc where doc_pagdoc_id = :0 and doctipo = 'CPF' and docsta = 'LA'"), op), D("200"));
    // each new payable linked to both replaced instalments
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod where cdecprpgcprcod = 9581 and doc_pagdoc_id = :0"), op),
              6);
    // the box: cheques in, the payables paid with them out
    EXPECT_EQ(Saldo(), D("0"));

    // equal totals: both settled; more cheques: an open "CRO" on the company
    Documento(6585, "300", 10, QStringLiteral("CPF"));
    Cheque(6586, "300", 10);
    // The difference is passed empty on purpose. With 300 on both sides no document is needed for
    // it, so the missing charge type is no reason to refuse.
    TServicoPagamentoDocumentos().Pagar(Caixa, Caixa, {{6585, D("0"), D("0"), hoje}}, {{6586, D("0"), D("0"), hoje}}, {});
    // With equal totals the payable itself is settled, "BA" instead of "RN", and is not replaced
    // by new documents.
    EXPECT_EQ(Status(6585), QStringLiteral("BA"));
    EXPECT_EQ(Status(6586), QStringLiteral("BA"));
    Documento(6587, "100", 10, QStringLiteral("CPF"));
    Cheque(6588, "250", 10);
    // The cheques exceed the payable here: 250 − 100 = 150. The surplus becomes an open receivable
    // whose debtor is the company itself, 4201.
    const int op2 = TServicoPagamentoDocumentos().Pagar(Caixa, Caixa, {{6587, D("0"), D("0"), hoje}}, {{6588, D("0"), D("0"), hoje}}, dif);
    EXPECT_EQ(Dec(QStringLiteral("select coalesce(sum(docv), 0) from doc where doc_pagdoc_id = :0 and doctipo = 'CRO' and docsta = 'LA'"
                                 " and docdevparcod = 4201"),
                  op2),
              D("150"));
    // The two earlier payments left the box at 0, and this one adds 250 and takes out 100.
    EXPECT_EQ(Saldo(), D("150"));
}

// A payment with received cheques and a settlement of the same payable from the same box on two
// workstations: the payment waits on the box before it touches any document, so the settlement
// goes through, no deadlock is raised, and the payment then finds the payable settled. The box's
// closing is checked on the server's day.
TEST_F(AntecipacaoCustodiaTest, PagamentoEBaixaDoMesmoTituloSemImpasse)
{
    ExecutarComando(QStringLiteral("delete from pagdoc where pagdocempparcod = 4201"));
    Documento(6571, "600", 10, QStringLiteral("CPF"));
    Cheque(6572, "500", 10);
    TDiferencaPagamento dif;
    dif.cobranca = TcDinheiro;
    dif.conta = ContaDespesa;
    dif.centroCusto = CentroCusto;
    dif.caixa = Caixa;
    // The settlement gets a connection and a transaction of its own. Its locks last until that
    // transaction ends, which is what keeps the payment waiting.
    auto baixa = BancoTeste::novaConexao(QStringLiteral("baixa"));
    baixa->iniciarTransacao();
    {
        // Locks the row of the box. The query is closed at the end of this block, but a row lock
        // belongs to the transaction and stays.
        TConsulta trava(QStringLiteral("select cxcod from cx where cxcod = :0 for update"), baixa.get());
        trava.definirParametro(0, Caixa);
        trava.abrir();
    }
    // Written by the payment thread and read by the main one while both run, hence atomic. The
    // text of the refusal can be a plain variable because it is read after the join.
    std::atomic<int> pidPagamento{0};
    QString recusa;
    // The payment needs a separate connection in a separate thread: it will block inside the
    // server, and a session does not wait for its own locks.
    std::thread pagamento([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("pagamento"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        // The process number is published before the payment starts, so the main thread knows
        // which session to watch for the wait.
        pidPagamento = pid.valor(0).toInt();
        recusa = Recusa([&] {
            TServicoPagamentoDocumentos(conexao.get()).Pagar(Caixa, Caixa, {{6571, D("0"), D("0"), QDate::currentDate()}},
                                                             {{6572, D("0"), D("0"), QDate::currentDate()}}, dif);
        });
    });
    // Waits until the payment is seen blocked and keeps the answer for later. An ASSERT here could
    // leave the function with the thread still running, and destroying a joinable std::thread
    // terminates the program.
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidPagamento);
    // The settlement runs on the connection that holds the box, so it does not wait for that lock.
    // It goes through only if the payment has not yet locked the payable; had it done so, each
    // side would be waiting for the other.
    QString erroBaixa = Recusa([&] {
        TDataSet ds(QStringLiteral("select doccod, docempparcod, docnum, docv, docv as valor_pag, current_date as docdpag, docdescb, docjurosb,"
                                   " docbancod, docag, doccc, doc_conta_id, doc_cc_id, doctccod, docsta, docobs from doc where doccod = 6571"),
                    baixa.get());
        ds.abrir();
        TDMDoc(nullptr, baixa.get()).BaixarDocumentos(ds, Caixa, QStringLiteral("PAGAR"), false, false, false);
    });
    // The transaction has to end on both paths. As long as the lock on the box is held, the
    // payment cannot continue and the join below would not return.
    if (erroBaixa.isEmpty()) baixa->confirmarTransacao();
    else baixa->cancelarTransacao();
    pagamento.join();
    ASSERT_TRUE(bloqueado);
    EXPECT_EQ(erroBaixa, QString());
    // After the wait the payment reads the payable afresh and finds it settled. The cheque it was
    // to use stays open and no pagdoc row remains.
    EXPECT_TRUE(recusa.contains(QStringLiteral("não está mais em aberto"))) << recusa.toStdString();
    EXPECT_EQ(Status(6571), QStringLiteral("BA"));
    EXPECT_EQ(Status(6572), QStringLiteral("LA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pagdoc where pagdocempparcod = 4201")), 0);

    // a closing of today on the server's clock refuses the payment's movements
    Documento(6573, "200", 10, QStringLiteral("CPF"));
    Cheque(6574, "100", 10);
    // The closing is dated by current_date, that is, by the day of the server and not by the clock
    // of the workstation.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (4201, :0, current_date,"
                                   " localtimestamp, 0)"),
                    Caixa);
    EXPECT_TRUE(Recusa([&] {
                    TServicoPagamentoDocumentos().Pagar(Caixa, Caixa, {{6573, D("0"), D("0"), QDate::currentDate()}},
                                                        {{6574, D("0"), D("0"), QDate::currentDate()}}, dif);
                }).startsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")));
    EXPECT_EQ(Status(6573), QStringLiteral("LA"));
    // The closing concerns the box used by almost every test here, so it is removed at once; left
    // in place, it would refuse their movements of today.
    ExecutarComando(QStringLiteral("delete from cxf where cxfcxcod = :0"), Caixa);
}

// The three reversal-style windows: select with any date, mark, answer Yes, act.
TEST_F(AntecipacaoCustodiaTest, JanelasDeEstornoEReapresentacao)
{
    UsuarioLogado = QStringLiteral("zorvane");
    Cheque(6591, "100", 30);
    Cheque(6592, "200", 30);
    Cheque(6593, "300", 30);
    // Each cheque is brought to the state its window lists: 6591 anticipated, 6592 in custody,
    // 6593 returned as re-presentable and 6594 simply open.
    TServicoAntecipacao().Antecipar(0, Caixa, QStringLiteral("C"), {{6591, Hoje(), D("2")}});
    TServicoCustodia().Custodiar(Caixa, {{6592, D("0"), D("0"), Hoje()}}, false, false);
    TServicoCustodia().Custodiar(Caixa, {{6593, D("0"), D("0"), Hoje()}}, false, false);
    TServicoDevolucaoCheques().Devolver(Caixa, {{6593, 4201, Hoje(), true}});
    Cheque(6594, "400", 30);
    // The windows share one base class, whose Selecionar, MarcarLinha and Estornar drive the whole
    // loop. Estornar carries out the action of the window in hand, so it ends in "RE" for the
    // re-presentation and in "CS" for the custody.
    struct Caso {
        TFormEstornoBaixaBase *janela;
        int documento;
        const char *status;
    } casos[] = {{new TFormEstAnt, 6591, "LA"}, {new TFormEstCustCheque, 6592, "LA"}, {new TFormReapDoc, 6593, "RE"}, {new TFormCustCheque, 6594, "CS"}};
    for (const Caso &c : casos) {
        c.janela->CheckQualquerData->setChecked(true);
        c.janela->Selecionar();
        ASSERT_TRUE(c.janela->Lista.Q.localizar(QStringLiteral("doccod"), c.documento)) << c.documento;
        c.janela->MarcarLinha();
        // The custody window alone needs a box to receive the cheque. Typing a paid value of 390
        // on a cheque of 400 is turned into a discount of 10, and 390 is what the movement must
        // show at the end.
        if (auto *custodia = qobject_cast<TFormCustCheque *>(c.janela)) {
            custodia->EditCxCod->setText(QString::number(Caixa));
            c.janela->Lista.Q.editar();
            c.janela->Lista.Q.campo(QStringLiteral("valor_pag")).definirValor(QVariant::fromValue(D("390")));
            c.janela->Lista.Q.gravar();
            EXPECT_EQ(c.janela->Lista.Q.campo(QStringLiteral("docdescb")).decimal(), D("10"));
        }
        // For the anticipation, the paid value is the amount to reverse: 40 typed against a cheque
        // of 100, as the sum of "EL" confirms after the loop.
        if (c.documento == 6591) {
            c.janela->Lista.Q.editar();
            c.janela->Lista.Q.campo(QStringLiteral("valor_pag")).definirValor(QVariant::fromValue(D("40")));
            c.janela->Lista.Q.gravar();
        }
        // The answer is queued before the action, because the question opens and waits inside
        // Estornar.
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        c.janela->Estornar();
        EXPECT_EQ(Status(c.documento), QString::fromLatin1(c.status)) << c.documento;
        // The window selects again after acting, so the document, now in another status, is gone
        // from its list.
        EXPECT_FALSE(c.janela->Lista.Q.localizar(QStringLiteral("doccod"), c.documento)) << c.documento;
        delete c.janela;
    }
    EXPECT_EQ(Movimento(6591, "EL", "D"), D("40"));
    EXPECT_EQ(Movimento(6592, "EL", "D"), D("200"));
    EXPECT_EQ(Movimento(6594, "CR", "C"), D("390"));
}

// The custody window: the grouping boxes as the company's settings allow them, with their
// interplay; the cells typed (number, bank, branch, account, account id, charge type, cost
// centre) are written with the custody and its movement posts on them; F9; the three totals.
TEST_F(AntecipacaoCustodiaTest, CustodiaSegueAConfiguracaoEGravaCelulas)
{
    UsuarioLogado = QStringLiteral("zorvane");
    // The first setting shows the grouping box and also ticks it; the second shows the box for
    // different charge types, which starts unticked in each case.
    const struct {
        const char *agrupa, *distintas;
        bool agrupaVisivel, agrupaMarcada, distintasVisivel;
    } casos[] = {{"S", "S", true, true, true}, {"S", "N", true, true, false}, {"N", "S", false, false, true}, {"N", "N", false, false, false}};
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update conf set conf_agrup_doc_baixa = :0, conf_permite_agrup_cob_dist = :1 where confempparcod = 4201"),
                        {QString::fromLatin1(c.agrupa), QString::fromLatin1(c.distintas)});
        auto *w = new TFormCustCheque;
        const std::string nome = std::string(c.agrupa) + c.distintas;
        // isHidden is used because the window is not shown. isVisible would answer false for its
        // widgets even when they are meant to appear.
        EXPECT_EQ(!w->CheckAgrupar->isHidden(), c.agrupaVisivel) << nome;
        EXPECT_EQ(w->CheckAgrupar->isChecked(), c.agrupaMarcada) << nome;
        EXPECT_EQ(!w->CheckCobrancasDistintas->isHidden(), c.distintasVisivel) << nome;
        EXPECT_FALSE(w->CheckCobrancasDistintas->isChecked()) << nome;
        // The two boxes depend on each other in one direction each. Allowing different charge
        // types makes sense only when grouping, so ticking it ticks the grouping, and unticking
        // the grouping clears it. This holds for hidden boxes too.
        w->CheckCobrancasDistintas->setChecked(true);
        EXPECT_TRUE(w->CheckAgrupar->isChecked()) << nome;
        w->CheckAgrupar->setChecked(false);
        EXPECT_FALSE(w->CheckCobrancasDistintas->isChecked()) << nome;
        delete w;
    }
    // Both settings go back to 'N' for the window opened below. Grouping then starts unticked, and
    // each cheque gets its own movement, which the check by document code relies on.
    ExecutarComando(QStringLiteral("update conf set conf_agrup_doc_baixa = 'N', conf_permite_agrup_cob_dist = 'N' where confempparcod = 4201"));

    // The charge type, the cost centre and the bank typed in the cells below have to exist before
    // they are stored on the document.
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4206, 'CHEQUE PRE DOC', 'CH', 'N', 'S', 'N')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao) values (4231, 'CENTRO DOC 2') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into ban (bancod, bandes) values (341, 'BANCO DOC') on conflict do nothing"));
    Cheque(6611, "100", 10);
    Cheque(6612, "200", 10);
    auto *w = new TFormCustCheque;
    w->CheckQualquerData->setChecked(true);
    w->EditCxCod->setText(QString::number(Caixa));
    w->Selecionar();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6611));
    w->MarcarLinha();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6612));
    w->MarcarLinha();
    // The totals follow the marks: 100 + 200 for the two rows, before any discount is typed.
    EXPECT_EQ(w->LabelQtSelecionados->text(), QStringLiteral("Qt Documentos selecionados: 2"));
    EXPECT_EQ(w->LabelValorSelecionados->text(), QStringLiteral("Valor Total Documentos selecionados: 300,00"));
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6611));
    w->Lista.Q.editar();
    // The cells have different types, text for numbers with leading zeros and integers for codes,
    // so the values travel as QVariant.
    for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"docnum", QStringLiteral("000777")}, {"docbancod", 341}, {"docag", QStringLiteral("0101")}, {"doccc", QStringLiteral("5566-7")},
             {"doc_conta_id", ContaDespesa}, {"doctccod", 4206}, {"doc_cc_id", 4231}})
        w->Lista.Q.campo(QLatin1String(campo)).definirValor(valor);
    w->Lista.Q.gravar();
    // F9 gives both marked rows the same payment date
    const QList<TColunaGrade> colunas = ModeloDaGrade(w->DBGrid1)->colunas();
    // The column is found by its field, so the test does not depend on its position in the grid;
    // the −1 catches a grid without it.
    int colunaDesconto = -1;
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].campo == QLatin1String("docdescb")) colunaDesconto = i;
    ASSERT_GE(colunaDesconto, 0);
    // MesmoValor takes its column from the current cell, so a cell of the discount column has to
    // be current first. A discount of 1 on both marked rows gives 300 − 2 = 298.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, colunaDesconto));
    w->MesmoValor(QStringLiteral("1"));
    EXPECT_EQ(w->LabelValorPagoSelecionados->text(), QStringLiteral("Valor Total Pago Documentos selecionados: 298,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    EXPECT_EQ(Status(6611), QStringLiteral("CS"));
    EXPECT_EQ(Status(6612), QStringLiteral("CS"));
    // Eight columns are joined into one text and compared at once. In PostgreSQL a null in one of
    // them would make the whole text null, so a cell that was not stored cannot pass unnoticed.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docnum || '|' || docbancod || '|' || docag || '|' || doccc || '|' || doc_conta_id || '|' ||"
                                                        " doctccod || '|' || doc_cc_id || '|' || docdescb from doc where doccod = 6611"))),
              QStringLiteral("000777|341|0101|5566-7|%1|4206|4231|1.00").arg(ContaDespesa));
    // The movement must take the account, the cost centre and the charge type typed in the grid,
    // not those the cheque was created with.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = 6611 and tcxmvsigla = 'CR'"
                                    " and cxmv_conta_id = :0 and cxmv_cc_id = 4231 and cxmvtccod = 4206"),
                     ContaDespesa),
              1);
    // a charge type that is not a cheque's is refused, nothing written
    Cheque(6613, "50", 10);
    w->Selecionar();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6613));
    w->MarcarLinha();
    w->Lista.Q.editar();
    w->Lista.Q.campo(QStringLiteral("doctccod")).definirValor(TcDinheiro);
    w->Lista.Q.gravar();
    // Two dialogs are expected: the question before the action, answered with Yes, and then the
    // message with the refusal, closed with OK.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O tipo de cobrança %1 não é de cheque.").arg(TcDinheiro)))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(Status(6613), QStringLiteral("LA"));
    delete w;
}

// The custody reversal's date group follows the company's conf_alt_comp_est_ant; its charge
// types are cheques only, and a chosen one selects again.
TEST_F(AntecipacaoCustodiaTest, EstornoDeCustodiaSegueAConfiguracao)
{
    // An empty setting behaves like 'N': the group is hidden and the competence box stays ticked,
    // which disables the date. Only with 'S' can the user choose another date.
    const struct {
        const char *valor;
        bool grupoVisivel, caixaMarcada;
    } casos[] = {{"S", true, false}, {"N", false, true}, {"", false, true}};
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update conf set conf_alt_comp_est_ant = :0 where confempparcod = 4201"),
                        QString::fromLatin1(c.valor));
        auto *w = new TFormEstCustCheque;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Estorno de Custódia de cheque a Receber"));
        EXPECT_EQ(!w->GroupEstorno->isHidden(), c.grupoVisivel) << c.valor;
        EXPECT_EQ(w->CBCompetencia->isChecked(), c.caixaMarcada) << c.valor;
        EXPECT_EQ(w->DTPcompetencia->isEnabled(), !c.caixaMarcada) << c.valor;
        delete w;
    }
    ExecutarComando(QStringLiteral("update conf set conf_alt_comp_est_ant = 'N' where confempparcod = 4201"));

    // the code edit takes at most three characters: a cheque charge type of three digits
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (986, 'CHEQUE ESTORNO DOC', 'CH', 'N', 'S', 'N')"
                                   " on conflict do nothing"));
    Cheque(6595, "100", 30);
    // The cheque is moved to the new type before it enters custody, so it is the one row that a
    // filter by type 986 should leave.
    ExecutarComando(QStringLiteral("update doc set doctccod = 986 where doccod = 6595"));
    TServicoCustodia().Custodiar(Caixa, {{6595, D("0"), D("0"), Hoje()}}, false, false);
    auto *w = new TFormEstCustCheque;
    w->CheckQualquerData->setChecked(true);
    auto *lookup = w->EditTCCod->findChild<TCriadorLookup *>();
    ASSERT_NE(lookup, nullptr);
    QString descricao, lista;
    // The same provider is asked for two queries, one that describes a typed code and one that
    // lists the choices. Both must be limited to cheque types, or a code refused by the list could
    // still be typed.
    lookup->ProvedorSQL(nullptr, slDescricao, descricao);
    lookup->ProvedorSQL(nullptr, slLista, lista);
    // a charge type that is not a cheque is not described
    EXPECT_TRUE(ValorTexto(SelecionarValor(descricao, TcDinheiro)).isEmpty());
    EXPECT_EQ(ValorTexto(SelecionarValor(descricao, 986)), QStringLiteral("CHEQUE ESTORNO DOC"));
    EXPECT_TRUE(lista.contains(QStringLiteral("tctdoc='CH'")));
    // the description filled by the lookup selects again
    w->EditTCCod->setText(QStringLiteral("986"));
    // The order counts: the code is typed first and the description second, as the lookup would
    // do. The change of the description triggers the selection with the code already in place, and
    // no button is pressed.
    w->EditTCDes->setText(QStringLiteral("CHEQUE ESTORNO DOC"));
    ASSERT_TRUE(w->Lista.Q.ativo());
    EXPECT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6595));
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 1);
    delete w;
}

// The cells typed in both grids of the payment with received documents are written by the
// save; the account lookup of a grid lists the accounts of its kind; the difference's cost
// centres are those of the company's last level.
TEST_F(AntecipacaoCustodiaTest, PagamentoComCelulasEditadas)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("delete from pagdoc where pagdocempparcod = 4201"));
    ExecutarComando(QStringLiteral("insert into ban (bancod, bandes) values (341, 'BANCO DOC') on conflict do nothing"));
    Documento(6621, "300", 10, QStringLiteral("CPF"));
    // The search of payables goes by party, so the document is given to 4210. The cheque gets a
    // number of its own below, which the other search uses.
    ExecutarComando(QStringLiteral("update doc set docdevparcod = 4210 where doccod = 6621"));
    Cheque(6622, "300", 10);
    ExecutarComando(QStringLiteral("update doc set docnum = 'CH6622' where doccod = 6622"));
    auto *w = new TFormPagDoc;
    w->Novo();
    TFiltrosBuscaDocumentos pagar;
    pagar.parceiro = 4210;
    pagar.qualquerData = true;
    w->BuscarDocumentos(pagar);
    TFiltrosBuscaDocumentos receber;
    receber.pagar = false;
    receber.qualquerData = true;
    receber.documento = QStringLiteral("CH6622");
    w->BuscarDocumentos(receber);
    // both grids end with the document's status, agreed discount and interest, settlement, party and employee
    for (auto [grade, parte] : {std::pair{w->DBGrid1, "ID.Fornecedor"}, std::pair{w->DBGrid2, "ID.Cliente"}}) {
        QStringList titulos;
        for (const TColunaGrade &c : ModeloDaGrade(grade)->colunas()) titulos << c.titulo;
        // The comparison starts at "ID.Doc" and runs to the end of the grid, so the columns before
        // it are left out. The two grids differ here in a single title, that of the party.
        EXPECT_EQ(titulos.mid(titulos.indexOf(QStringLiteral("ID.Doc"))).join(u'|'),
                  QStringLiteral("ID.Doc|docsta|docdsta|Desc|Juros|docdbai|") + QLatin1String(parte) + QStringLiteral("|docfunparcod"));
    }
    ASSERT_TRUE(w->ListaPag.Q.localizar(QStringLiteral("doccod"), 6621));
    // true marks the current row of the payables and false that of the received documents; the
    // same pair of values is used by the other marks in these tests.
    w->MarcarLinha(true);
    w->ListaPag.Q.editar();
    w->ListaPag.Q.campo(QStringLiteral("doc_notafiscal")).definirValor(QStringLiteral("NF777"));
    w->ListaPag.Q.campo(QStringLiteral("docnum")).definirValor(QStringLiteral("DUP777"));
    w->ListaPag.Q.gravar();
    ASSERT_TRUE(w->ListaRec.Q.localizar(QStringLiteral("doccod"), 6622));
    w->MarcarLinha(false);
    w->ListaRec.Q.editar();
    w->ListaRec.Q.campo(QStringLiteral("docbancod")).definirValor(341);
    w->ListaRec.Q.campo(QStringLiteral("docag")).definirValor(QStringLiteral("0101"));
    w->ListaRec.Q.campo(QStringLiteral("doccc")).definirValor(QStringLiteral("9-9"));
    w->ListaRec.Q.gravar();
    // the account lookup of each grid lists its kind only
    for (auto [grade, receita] : {std::pair{w->DBGrid1, false}, std::pair{w->DBGrid2, true}}) {
        auto *lookup = grade->findChild<TCriadorLookupGrid *>();
        ASSERT_NE(lookup, nullptr);
        QString sql;
        for (const TColunaLookup &c : lookup->Colunas)
            if (CampoDaColunaGrade(grade, c.Coluna) && CampoDaColunaGrade(grade, c.Coluna)->nome() == QLatin1String("doc_conta_id"))
                c.ProvedorSQL(grade, c.Coluna, 2, sql);
        // Receivables offer account kinds E and R, payables D, I, C and S. The query is taken from
        // the lookup column bound to doc_conta_id, so a grid without one would leave the text
        // empty and fail here.
        EXPECT_TRUE(sql.contains(receita ? QStringLiteral("conta_tipo in ('E','R')") : QStringLiteral("conta_tipo in ('D','I','C','S')")))
            << sql.toStdString();
    }
    w->EditPagCxCod->setText(QString::number(Caixa));
    w->EditRecCxCod->setText(QString::number(Caixa));
    RespondedorDialogos::instancia().limpar();
    // The save asks two questions, and both answers must be waiting before it is called.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(w->Gravar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(Status(6621), QStringLiteral("BA"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select doc_notafiscal || '|' || docnum from doc where doccod = 6621"))), QStringLiteral("NF777|DUP777"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docbancod || '|' || docag || '|' || doccc from doc where doccod = 6622"))),
              QStringLiteral("341|0101|9-9"));
    // the difference's cost centre: the company's last level, bound
    auto *cc = w->EditCC_id->findChild<TCriadorLookup *>();
    ASSERT_NE(cc, nullptr);
    // The company reaches the cost-centre query as a bound value and is not written into the text
    // of the query.
    EXPECT_EQ(cc->ParametrosAdicionais, QVariantList{Empresa});
    delete w;
}

// Grouped sides: one movement per side with no document and the codes in its note; grouping
// cheques of different numbers is refused with nothing written. The search of payables needs a
// supplier.
TEST_F(AntecipacaoCustodiaTest, PagamentoAgrupadoPelaJanela)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("delete from pagdoc where pagdocempparcod = 4201"));
    // The sides are equal, 300 + 200 against 250 + 250, so no difference document comes into play
    // and its fields can stay empty.
    Documento(6601, "300", 10, QStringLiteral("CPF"));
    Documento(6602, "200", 12, QStringLiteral("CPF"));
    ExecutarComando(QStringLiteral("update doc set docdevparcod = 4210 where doccod in (6601, 6602)"));
    Cheque(6603, "250", 10);
    Cheque(6604, "250", 10);
    // Grouped cheques must share one number. Giving both the same one also lets a single search
    // find the pair.
    ExecutarComando(QStringLiteral("update doc set docnum = 'CH6603' where doccod in (6603, 6604)"));
    EXPECT_EQ(RecusaBuscaDocumentos(TFiltrosBuscaDocumentos{}), QStringLiteral("Selecione um fornecedor para esse tipo de busca!"));

    auto *w = new TFormPagDoc;
    w->Novo();
    TFiltrosBuscaDocumentos pagar;
    pagar.parceiro = 4210;
    pagar.qualquerData = true;
    w->BuscarDocumentos(pagar);
    TFiltrosBuscaDocumentos receber;
    receber.pagar = false;
    receber.qualquerData = true;
    receber.documento = QStringLiteral("CH6603");
    w->BuscarDocumentos(receber);
    // Each row is located before it is marked, since the mark goes to the current row. The
    // comparison of the list address tells the window which side is meant.
    for (auto [lista, doc] : {std::pair{&w->ListaPag, 6601}, {&w->ListaPag, 6602}, {&w->ListaRec, 6603}, {&w->ListaRec, 6604}}) {
        ASSERT_TRUE(lista->Q.localizar(QStringLiteral("doccod"), doc)) << doc;
        w->MarcarLinha(lista == &w->ListaPag);
    }
    EXPECT_TRUE(w->EditDifValor->text().isEmpty());
    // a second search of cheques leaves out those listed
    w->BuscarDocumentos(receber);
    EXPECT_TRUE(w->ListaRec.Q.vazio());
    // The previous search left the grid empty, so this one brings the two cheques back. They
    // return without marks and have to be marked again below.
    w->BuscarDocumentos([] {
        TFiltrosBuscaDocumentos f;
        f.pagar = false;
        f.qualquerData = true;
        f.documento = QStringLiteral("CH6603");
        return f;
    }());
    for (int doc : {6603, 6604}) {
        ASSERT_TRUE(w->ListaRec.Q.localizar(QStringLiteral("doccod"), doc)) << doc;
        w->MarcarLinha(false);
    }
    w->EditPagCxCod->setText(QString::number(Caixa));
    w->EditRecCxCod->setText(QString::number(Caixa));
    w->CheckPagAgrupLanc->setChecked(true);
    w->CheckRecAgrupLanc->setChecked(true);
    // different cheque numbers cannot be grouped
    ExecutarComando(QStringLiteral("update doc set docnum = 'CH6604' where doccod = 6604"));
    // The number of one cheque was changed in the database after it was listed. The refusal
    // therefore comes from a check made by the save on the stored data, not from what the grid
    // shows.
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    EXPECT_FALSE(w->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("o número do documento deve ser igual")));
    EXPECT_EQ(Status(6601), QStringLiteral("LA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pagdoc where pagdocempparcod = 4201")), 0);
    // With the number put back, the same window saves without a new search: a refused save keeps
    // its rows, marks and boxes.
    ExecutarComando(QStringLiteral("update doc set docnum = 'CH6603' where doccod = 6604"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(w->Gravar());
    for (int doc : {6601, 6602, 6603, 6604}) EXPECT_EQ(Status(doc), QStringLiteral("BA")) << doc;
    EXPECT_FALSE(w->Aberto());
    // Here the note holds document codes, each followed by a comma. The separator of string_agg
    // adds one more between the two groups, hence the double comma in the expected text. The
    // credit comes first because the order is by type.
    const QString grupos = ValorTexto(SelecionarValor(
        QStringLiteral("select string_agg(cxmvtipo || ':' || cxmvv::text || ':' || cxmvobs, ',' order by cxmvtipo) from cxmv"
                       " where cxmvdoccod is null and cxmvobs in ('6601,6602,', '6603,6604,')")));
    EXPECT_EQ(grupos, QStringLiteral("C:500.00:6603,6604,,D:500.00:6601,6602,"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod between 6601 and 6604")), 0);
    // These movements have no document, and their notes do not begin with NF6, so neither SetUp
    // nor TearDown would find them. They are removed here, details first.
    ExecutarComando(QStringLiteral("delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvobs in ('6601,6602,', '6603,6604,'))"));
    ExecutarComando(QStringLiteral("delete from cxmv where cxmvobs in ('6601,6602,', '6603,6604,')"));
    delete w;
}

// The returned-cheque window: a settled cheque listed with the window's return date; without a
// reason nothing is written; the reason typed in the row shows its description, a reason that
// forbids re-presentation refuses the mark, and "&Gravar" with Yes returns the cheque.
TEST_F(AntecipacaoCustodiaTest, JanelaDeDevolucao)
{
    UsuarioLogado = QStringLiteral("zorvane");
    Cheque(6597, "500", 10);
    ExecutarComando(QStringLiteral("update doc set docnum = '6597' where doccod = 6597"));
    {
        // The cheque has to be settled before the window can list it among those to return; the
        // dataset is released at the end of the block.
        auto ds = Baixa({6597});
        TDMDoc().BaixarDocumentos(*ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
    }
    ASSERT_EQ(Status(6597), QStringLiteral("BA"));
    auto *w = new TFormDevDoc;
    w->EditCxCod->setText(QString::number(Caixa));
    w->CheckQualquerData->setChecked(true);
    // a settled cheque was never put into custody
    w->cbSituacao->setCurrentIndex(2);
    w->Selecionar();
    EXPECT_FALSE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6597));
    w->cbSituacao->setCurrentIndex(0);
    w->Selecionar();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6597));
    // The return date of each row starts with the date of the window, so the user types it only
    // where it differs.
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("doccheqdevdt")).data(), w->DTPConc->date());
    w->MarcarLinha();
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    // The first line of the dialog text is skipped, and the message itself is compared in full.
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("Informe o motivo de devolução do documento 6597."));
    EXPECT_EQ(Status(6597), QStringLiteral("BA"));
    EXPECT_EQ(Movimentos(6597, QStringLiteral("tcxmvsigla = 'CHDV'")), 0);

    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6597));
    w->Lista.Q.editar();
    w->Lista.Q.campo(QStringLiteral("doctdvchcod")).definirValor(4202);
    w->Lista.Q.gravar();
    // Only the code is typed. The description comes with it when the row is saved, and the window
    // shows it beside the code.
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("tdvchdes")).texto(), QStringLiteral("DEFINITIVA DOC"));
    w->MarcarReapresentacao();
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("Alínea DEFINITIVA DOC não permite a reapresentação de cheques."));
    // The refused mark leaves the field empty. With reason 4201 in the same row the same call sets
    // it to "X".
    EXPECT_TRUE(w->Lista.Q.campo(QStringLiteral("reap")).texto().isEmpty());
    w->Lista.Q.editar();
    w->Lista.Q.campo(QStringLiteral("doctdvchcod")).definirValor(4201);
    w->Lista.Q.gravar();
    w->MarcarReapresentacao();
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("reap")).texto(), QStringLiteral("X"));
    w->MarcarLinha();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    EXPECT_EQ(Status(6597), QStringLiteral("DR"));
    EXPECT_EQ(Movimento(6597, "CHDV", "D"), D("500"));
    EXPECT_FALSE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6597));
    delete w;
}

// Returned cheques: the bank, branch and account filters and the order; one notice per cheque
// returned; the re-presentation list shows each cheque's reason ("Tipo", "Devolução").
TEST_F(AntecipacaoCustodiaTest, DevolucaoFiltrosEReapresentacao)
{
    UsuarioLogado = QStringLiteral("zorvane");
    // The cheque numbers run against the codes, 300, 100 and 200 for 6631 to 6633, so ordering by
    // number gives 6632, 6633, 6631 and cannot be mistaken for the order of the codes.
    for (auto [doc, numero, banco, agencia] : {std::tuple{6631, "300", 341, "0001"}, {6632, "100", 237, "0002"}, {6633, "200", 341, "0003"}}) {
        Cheque(doc, "50", 10);
        ExecutarComando(QStringLiteral("update doc set docnum = :0, docbancod = :1, docag = :2, doccc = '77' where doccod = :3"),
                        {QString::fromLatin1(numero), banco, QString::fromLatin1(agencia), doc});
    }
    // Cheques in custody can be returned as well as settled ones. The custody also fills the date
    // checked further down among the history columns.
    TServicoCustodia().Custodiar(Caixa, {{6631, D("0"), D("0"), Hoje()}, {6632, D("0"), D("0"), Hoje()}, {6633, D("0"), D("0"), Hoje()}}, false, false);
    auto *w = new TFormDevDoc;
    w->EditCxCod->setText(QString::number(Caixa));
    w->CheckQualquerData->setChecked(true);
    // Collects the codes in the order of the list and leaves out rows foreign to this test. It
    // walks the dataset to its end, so a row must be located again before it is edited or marked.
    const auto listados = [w] {
        QList<int> r;
        for (w->Lista.Q.primeiro(); !w->Lista.Q.eof(); w->Lista.Q.proximo()) {
            const int d = w->Lista.Q.campo(QStringLiteral("doccod")).inteiro();
            if (d >= 6631 && d <= 6633) r << d;
        }
        return r;
    };
    const struct {
        const char *banco, *agencia, *conta;
        int ordem;
        QList<int> esperado;
    } casos[] = {
        {"", "", "", 0, {6632, 6633, 6631}},          // by cheque number
        {"341", "", "", 0, {6633, 6631}},
        {"341", "0001", "", 0, {6631}},
        {"", "", "78", 0, {}},
        {"", "", "77", 0, {6632, 6633, 6631}},
        {"", "", "77", 2, {6633, 6632, 6631}},      // by issue date
    };
    // Spreads the issue dates 10 days apart in descending order: 15 and 5 days ahead for 6631 and
    // 6632, 5 days back for 6633. Ordering by issue date therefore gives 6633, 6632, 6631, unlike
    // the order by number.
    ExecutarComando(QStringLiteral("update doc set docdemi = current_date - (doccod - 6630) * 10 + 25 where doccod in (6631, 6632, 6633)"));
    for (const auto &c : casos) {
        w->EditBanco->setText(QString::fromLatin1(c.banco));
        w->EditAgencia->setText(QString::fromLatin1(c.agencia));
        w->EditContaCorrente->setText(QString::fromLatin1(c.conta));
        w->cbOrdem->setCurrentIndex(c.ordem);
        w->Selecionar();
        EXPECT_EQ(listados(), c.esperado) << c.banco << "|" << c.agencia << "|" << c.conta;
        // with rows the mark, the return date and the reason are white; an empty list is all information colour
        const auto fundo = [w](const char *titulo) {
            const QList<TColunaGrade> colunas = ModeloDaGrade(w->DBGrid1)->colunas();
            for (int i = 0; i < colunas.size(); ++i)
                if (colunas[i].titulo == QString::fromUtf8(titulo)) return ModeloDaGrade(w->DBGrid1)->corColuna(i);
            // A column without a colour of its own gives an invalid colour, which is how the
            // customer column is expected to answer below.
            return QColor();
        };
        if (w->Lista.Q.vazio()) {
            EXPECT_EQ(fundo(" "), CorInfoBk);
        } else {
            // White stands out for the columns the user works with in this window: the mark, the
            // return date, and the reason with its description.
            for (const char *t : {" ", "Dt.Devolução", "Cód", "Alínea"}) EXPECT_EQ(fundo(t), QColor(Qt::white)) << t;
            // the reason cell is the current one
            EXPECT_EQ(ModeloDaGrade(w->DBGrid1)->campoDaColuna(w->DBGrid1->currentIndex().column())->nome(), QStringLiteral("doctdvchcod"));
            EXPECT_FALSE(fundo("Cliente").isValid());
        }
    }
    // the cheque's history columns and the total of the marked cheques' values
    {
        QStringList titulos;
        for (const TColunaGrade &c : ModeloDaGrade(w->DBGrid1)->colunas()) titulos << c.titulo;
        for (const char *t : {"Dt.Emissão", "Cód.Func", "Dt.Depósito", "Func.Depósito", "Dt.Custódia", "Func.Custódia", "Dt.Antecipação",
                              "Func.Antecipação", "Observação", "Cód.Mov"})
            EXPECT_TRUE(titulos.contains(QString::fromUtf8(t))) << t;
        EXPECT_FALSE(titulos.contains(QStringLiteral("Reap.")));   // the re-presentation mark is not shown
        EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total Cheques a Devolver   0,00"));
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6631));
        EXPECT_FALSE(w->Lista.Q.campo(QStringLiteral("doccustoddt")).nulo());
        w->MarcarLinha();
        EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total Cheques a Devolver   50,00"));
        // Marking the row a second time takes the mark off, so this cheque does not enter the
        // return below by accident.
        w->MarcarLinha();
    }
    // two cheques returned: two notices
    w->EditBanco->setText(QStringLiteral("341"));
    w->EditAgencia->clear();
    w->EditContaCorrente->clear();
    w->Selecionar();
    for (int d : {6631, 6633}) {
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), d));
        // The reason goes in before the re-presentation mark, because that mark is checked against
        // the reason of the row. The row itself is marked last.
        w->Lista.Q.editar();
        w->Lista.Q.campo(QStringLiteral("doctdvchcod")).definirValor(4201);
        w->Lista.Q.gravar();
        w->MarcarReapresentacao();
        w->MarcarLinha();
    }
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // One question for the whole operation and then one notice for each of the two cheques. The
    // zero count of unexpected dialogs further down shows that there was no fourth.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    w->Estornar();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Cheque devolvido com sucesso.")));
    EXPECT_EQ(r.naoEsperados(), 0);
    delete w;

    auto *reap = new TFormReapDoc;
    reap->CheckQualquerData->setChecked(true);
    reap->Selecionar();
    ASSERT_TRUE(reap->Lista.Q.localizar(QStringLiteral("doccod"), 6631));
    // The reason typed at the return is stored on the cheque and reappears in this list, with its
    // description.
    EXPECT_EQ(reap->Lista.Q.campo(QStringLiteral("doctdvchcod")).inteiro(), 4201);
    EXPECT_EQ(reap->Lista.Q.campo(QStringLiteral("tdvchdes")).texto(), QStringLiteral("SEM FUNDOS DOC"));
    QStringList titulos;
    for (const TColunaGrade &c : ModeloDaGrade(reap->DBGrid1)->colunas()) titulos << c.titulo;
    EXPECT_TRUE(titulos.contains(QStringLiteral("Tipo")));
    EXPECT_TRUE(titulos.contains(QStringLiteral("Devolução")));
    // the re-presentation searches cheques
    EXPECT_TRUE(BuscarPeloTitulo(reap->DBGrid1, reap->Lista.Q, QStringLiteral("doccod"), QStringLiteral("6631"), QStringLiteral("Busca de cheques"), QStringLiteral("Cheque não encontrado.")));
    EXPECT_FALSE(BuscarPeloTitulo(reap->DBGrid1, reap->Lista.Q, QStringLiteral("doccod"), QStringLiteral("99999999"), QStringLiteral("Busca de cheques"), QStringLiteral("Cheque não encontrado.")));
    delete reap;
}

// The anticipation window: the typed rate in every row, an edited row computed again, the
// marked rows anticipated with Yes, then listed on the second tab with the fee posted.
TEST_F(AntecipacaoCustodiaTest, JanelaDeAntecipacao)
{
    UsuarioLogado = QStringLiteral("zorvane");
    Cheque(6595, "1000", 30);
    Cheque(6596, "2000", 60);
    auto *w = new TFormAntTit;
    w->chkQualquerdataAntecip->setChecked(true);
    // The rate is typed before the selection, which fills it into each row. For 6595 that gives
    // 1000 × 2 % = 20.
    w->EditTaxa->setText(QStringLiteral("2"));
    w->EditCxCod->setText(QString::number(Caixa));
    w->SelecionarTitulosAntecipar();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6595));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("vltaxa")).decimal(), D("20"));
    w->Lista.Q.editar();
    w->Lista.Q.campo(QStringLiteral("doctaxaantecip")).definirValor(QVariant::fromValue(D("3")));
    w->Lista.Q.gravar();
    // Changing the rate of the row to 3 computes the fee again: 1000 × 3 % = 30, leaving 970. The
    // other row keeps its 2 %.
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("vltaxa")).decimal(), D("30"));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("vlliq")).decimal(), D("970"));
    w->MarcarLinha();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6596));
    w->MarcarLinha();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Antecipar();
    EXPECT_EQ(Status(6595), QStringLiteral("AN"));
    EXPECT_EQ(Status(6596), QStringLiteral("AN"));
    // The fee posted is the one of the edited row and not the 20 of the general rate. Cheque 6596,
    // left at 2 % for 60 days, shows 80.80 on the second tab.
    EXPECT_EQ(Movimento(6595, "ANCH", "D"), D("30"));
    w->SelecionarTitulosAntecipados();
    ASSERT_TRUE(w->Antecipados.Q.localizar(QStringLiteral("doccod"), 6596));
    EXPECT_EQ(w->Antecipados.Q.campo(QStringLiteral("vltaxaantecip")).decimal(), D("80.80"));
    delete w;
}

// One row per kind through the window: the cells the kind lets the user edit are stored with
// the anticipation, the operator fee follows the operator rate typed, F9 fills every marked row,
// and the report takes the filters of the tab printed.
TEST_F(AntecipacaoCustodiaTest, AntecipacaoPorTipoComCelulasEditadas)
{
    UsuarioLogado = QStringLiteral("zorvane");
    // The operator fee goes to account 91 and the anticipation fee stays on 92, so a sum over 91
    // contains the operator fee alone.
    ExecutarComando(QStringLiteral("update confconta set confcontataxacartao = 91"));   // apart from the fee account
    ExecutarComando(QStringLiteral("update tc set tctaxacartao = 1 where tccod = 4203"));
    const struct Caso {
        const char *nome;
        int tipo, cobranca;
        // These fields are both what the test types and what it expects to be editable for the
        // kind; the other fields of the list checked below must be read-only.
        QList<std::pair<const char *, QVariant>> celulas;   // field typed on the first row
        const char *esperado;   // stored: bank|branch|account|charge type|note|operator rate
        const char *taxaCartao;   // the operator fee posted
    } casos[] = {
        {"cheque", 0, TcCheque, {{"docag", QStringLiteral("0042")}, {"doccc", QStringLiteral("778-9")}, {"docobs", QStringLiteral("CHEQUE DO JOAO")}},
         "|0042|778-9|4204|CHEQUE DO JOAO|0", "0"},
        {"boleto", 1, TcBoleto, {{"docbancod", 341}, {"docobs", QStringLiteral("BOLETO 1")}}, "341|||4202|BOLETO 1|0", "0"},
        {"cartao", 2, TcCartao, {{"doctaxacartao", QVariant::fromValue(D("2.5"))}, {"doctccod", TcBoleto}, {"docobs", QStringLiteral("CARTAO X")}},
         "|||4202|CARTAO X|2.5", "25"},
    };
    // The codes go on from one kind to the next, two for each, so the six documents run from 6601
    // to 6606 without meeting.
    int codigo = 6601;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int primeiro = codigo++, segundo = codigo++;
        Documento(primeiro, "1000", 30, QStringLiteral("CRC"), c.cobranca);
        Documento(segundo, "500", 30, QStringLiteral("CRC"), c.cobranca);
        auto *w = new TFormAntTit;
        w->rgTipoTitAntecip->setCurrentIndex(c.tipo);
        w->chkQualquerdataAntecip->setChecked(true);
        // The rows start with a rate of 0, so the fees seen after F9 can only come from the rate
        // it fills in.
        w->EditTaxa->setText(QStringLiteral("0"));
        w->EditCxCod->setText(QString::number(Caixa));
        w->SelecionarTitulosAntecipar();
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), primeiro));
        // the grid of the kind: its own columns, in the groups "Filtro" and "Dados de Antecipação"
        {
            // One text for each kind, chosen by its index. It begins with a bar because the title
            // of the mark column is blank once trimmed.
            static const char *const colunas[3] = {
                "|Filial|Dt.Emissão|Nota Fiscal|Parc.|Dt.Venc|Dt.Antecipação|Nº.Dias|Valor|%Taxa.Antecip|Vl.Taxa.Antecip|Vl.Líquido|Cobrança|Nº.Cheque|Banco"
                "|Agência|C.Corrente|Cód.Cli|Cliente|Cód.Doc|Observação",
                "|Filial|Dt.Emissão|Nota Fiscal|Parc.|Dt.Venc|Dt.Antecipação|Nº.Dias|Valor|%Taxa.Antecip|Vl.Taxa.Antecip|Vl.Líquido|Cobrança|Nº.Documento"
                "|Banco|Cód.Cli|Cliente|Cód.Doc|Observação",
                "|Filial|Dt.Emissão|Nota Fiscal|Parc.|Dt.Venc|Dt.Antecipação|Nº Dias|Valor|%Taxa.Antecip|Vl.Taxa.Antecip|%Taxa.Oper|Vl.Taxa.Oper"
                "|Vl.Líquido|Cód.Cob|Cobrança|Nº.Documento|Banco|Cód.Cli|Cliente|Cód.Doc|Observação"};
            QStringList titulos;
            for (const TColunaGrade &g : ModeloDaGrade(w->gridAntecipar)->colunas()) titulos << g.titulo.trimmed();
            EXPECT_EQ(titulos.join(u'|'), QString::fromUtf8(colunas[c.tipo]));
            QStringList grupos;
            for (const QGroupBox *g : w->findChildren<QGroupBox *>()) grupos << g->title();
            EXPECT_TRUE(grupos.contains(QStringLiteral("Dados de Antecipação")));
            EXPECT_EQ(grupos.count(QStringLiteral("Filtro")), 2);
            EXPECT_EQ(w->EditTaxa->maxLength(), 13);
            EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("doctaxaantecip")).textoExibicao(), QStringLiteral("0,0000000000"));
            EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docv")).textoExibicao(), QStringLiteral("1.000,00"));
        }
        // only the kind's cells are typed
        for (const char *campo : {"docag", "docbancod", "doctaxacartao", "doctccod"}) {
            // A field is expected to be editable exactly when the case types into it, so one check
            // covers both what is allowed and what is locked.
            const bool editavel = std::any_of(c.celulas.begin(), c.celulas.end(), [campo](const auto &e) { return qstrcmp(e.first, campo) == 0; });
            EXPECT_EQ(!w->Lista.Q.campo(QLatin1String(campo)).somenteLeitura(), editavel) << campo;
        }
        w->Lista.Q.editar();
        for (const auto &[campo, valor] : c.celulas) w->Lista.Q.campo(QLatin1String(campo)).definirValor(valor);
        w->Lista.Q.gravar();
        if (c.tipo == 2) {
            // The typed rate of 2.5 on 1000 gives 25. The rate of 1 configured on the charge type
            // would have given 10.
            EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("vltaxacartao")).decimal(), D("25"));
        }
        w->MarcarLinha();
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), segundo));
        w->MarcarLinha();
        // F9: one rate for every marked row
        const int colunaTaxa = [&] {
            for (int i = 0; i < w->gridAntecipar->model()->columnCount(); ++i)
                if (w->gridAntecipar->model()->headerData(i, Qt::Horizontal).toString() == QStringLiteral("%Taxa.Antecip")) return i;
            return -1;
        }();
        ASSERT_GE(colunaTaxa, 0);
        // As in the custody window, the current cell tells MesmoValor which column to fill; the
        // row of that cell does not matter, since the marked rows receive the value.
        w->gridAntecipar->setCurrentIndex(w->gridAntecipar->model()->index(0, colunaTaxa));
        w->MesmoValor(QStringLiteral("2"));
        for (int d : {primeiro, segundo}) {
            ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), d));
            EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("doctaxaantecip")).decimal(), D("2")) << d;
            EXPECT_GT(w->Lista.Q.campo(QStringLiteral("vltaxa")).decimal(), Decimal(0)) << d;
        }
        EXPECT_TRUE(TextoPainel(w, 1).isEmpty());
        EXPECT_EQ(TextoPainel(w, 0), QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        w->Antecipar();
        EXPECT_EQ(Status(primeiro), QStringLiteral("AN"));
        EXPECT_EQ(Status(segundo), QStringLiteral("AN"));
        // Each nullable column gets an empty text or 0, because a single null would erase the
        // whole joined text. trim_scale drops trailing zeros, so the rate compares as 2.5 whatever
        // the scale of the column.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(docbancod::text, '') || '|' || coalesce(docag, '') || '|' || coalesce(doccc, '') || '|' ||"
                                       " doctccod || '|' || coalesce(docobs, '') || '|' || trim_scale(coalesce(doctaxacartao, 0))::text"
                                       " from doc where doccod = :0"),
                                             primeiro)),
                  QString::fromLatin1(c.esperado));
        EXPECT_EQ(Dec(QStringLiteral("select coalesce(sum(cxmvv), 0) from cxmv where cxmvdoccod = :0 and cxmvtipo = 'D' and cxmv_conta_id = 91"), primeiro),
                  D(c.taxaCartao));
        EXPECT_EQ(Dec(QStringLiteral("select doctaxaantecip from doc where doccod = :0"), segundo), D("2"));
        delete w;
    }

    // the reports take the filters of the tab printed
    auto *w = new TFormAntTit;
    // The two tabs get different values, such as charge type 42 on one and 7 on the other, so a
    // report that took its filters from the wrong tab would be noticed.
    w->EditNossoNumAntecip->setText(QStringLiteral("NN1"));
    w->EditGrupoCliAntecip->setText(QStringLiteral("3"));
    w->EditTCAntecip->setText(QStringLiteral("42"));
    w->EditNF->setText(QStringLiteral("55"));
    w->EditTC->setText(QStringLiteral("7"));
    QList<QPair<QString, QString>> parametros;
    QString relatorio;
    // Replaces the display of the report with a function that keeps its name and parameters. It
    // refers to local variables, so it is removed before the test ends.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        relatorio = r.Relatorio();
        parametros = r.Parametros();
    });
    w->Imprimir(false);
    EXPECT_EQ(relatorio, QStringLiteral("zb_ant_tit_antecipar_cheque"));
    for (const auto &p : {QPair<QString, QString>{"P_NNUM", "NN1"}, {"P_GRUPOCLI", "3"}, {"P_TCCOD", "42"}})
        EXPECT_TRUE(parametros.contains(p)) << p.first.toStdString();
    w->Imprimir(true);
    EXPECT_EQ(relatorio, QStringLiteral("zb_ant_tit_antecipado_cheque"));
    for (const auto &p : {QPair<QString, QString>{"P_NF", "55"}, {"P_TCCOD", "7"}})
        EXPECT_TRUE(parametros.contains(p)) << p.first.toStdString();
    DefinirExibidorRelatorio({});
    delete w;
    // Neither SetUp nor TearDown of this class touches the operator rate of charge type 4203, so
    // it is cleared here.
    ExecutarComando(QStringLiteral("update tc set tctaxacartao = null where tccod = 4203"));
}

// Two workstations on one cheque: the one that waited finds it changed and is refused.
TEST_F(AntecipacaoCustodiaTest, CorridaNoMesmoCheque)
{
    // The action receives the connection, so the same call can be made from both workstations.
    // movimentos is what a single run writes: the anticipation posts the value and its fee, hence
    // 2. The refusal text has a default, and the payment replaces it.
    struct Caso {
        const char *nome;
        std::function<void(TBancoDados *)> acao;
        const char *sigla;
        int movimentos;   // of the sigla, written once
        const char *recusa = "não está";
    } casos[] = {
        {"antecipacao", [](TBancoDados *b) { TServicoAntecipacao(b).Antecipar(0, Caixa, QStringLiteral("C"), {{6561, QDate::currentDate(), D("2")}}); },
         "ANCH", 2},
        {"custodia", [](TBancoDados *b) { TServicoCustodia(b).Custodiar(Caixa, {{6561, D("0"), D("0"), QDate::currentDate()}}, false, false); },
         "CR", 1},
        {"devolucao", [](TBancoDados *b) { TServicoDevolucaoCheques(b).Devolver(Caixa, {{6561, 4201, QDate::currentDate()}}); }, "CHDV", 1},
        {"pagamento com cheques",
         [](TBancoDados *b) {
             TServicoPagamentoDocumentos(b).Pagar(Caixa, Caixa, {{6562, D("0"), D("0"), QDate::currentDate()}},
                                                  {{6561, D("0"), D("0"), QDate::currentDate()}}, {});
         },
         "BR", 1, "já foi baixado"},
    };
    for (const Caso &c : casos) {
        SetUp();
        Cheque(6561, "100", 30);
        // The return needs a cheque that is no longer open, so this case puts it in custody first,
        // before the two connections start.
        if (QLatin1String(c.nome) == QLatin1String("devolucao"))
            TServicoCustodia().Custodiar(Caixa, {{6561, D("0"), D("0"), QDate::currentDate()}}, false, false);
        // Used by the payment case. It has the same value as the cheque, so that no difference has
        // to be described.
        Documento(6562, "100", 10, QStringLiteral("CPF"));
        auto b = BancoTeste::novaConexao(QStringLiteral("primeira"));
        b->iniciarTransacao();
        // The first workstation has acted but not confirmed, so its locks and changes are pending
        // while the second one starts.
        c.acao(b.get());
        std::atomic<int> pidA{0};
        QString recusa;
        std::thread a([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("segunda"));
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidA = pid.valor(0).toInt();
            recusa = Recusa([&] { c.acao(conexao.get()); });
        });
        // The wait must be seen before the first one confirms. Without it, the second could simply
        // start late and be refused without any race. The result is asserted after the join, when
        // no thread is left running.
        const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
        b->confirmarTransacao();
        a.join();
        EXPECT_TRUE(bloqueado) << c.nome;
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.recusa))) << c.nome << ": " << recusa.toStdString();
        // The refusal alone would not show that nothing was written twice; the number of movements
        // must be that of one run.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = 6561 and tcxmvsigla = :0"),
                         QString::fromLatin1(c.sigla)),
                  c.movimentos)
            << c.nome;
    }
}

} // namespace
} // namespace baixa_teste
