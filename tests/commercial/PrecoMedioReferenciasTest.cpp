// The average sale price and the customer references listings: a product under two operations
// gives two rows summed by the totals line; an item counts once although its product has
// commercial packagings in two companies or its supplier is linked in two; a quantity summing
// to 0 shows no average; typed codes that are not whole numbers are refused before any SQL;
// at most five commercial and two bank references per customer; the first charge type, state,
// municipality (registered or delivery address), seller, area, locality and route filters;
// exports (an empty one refused, a failing one leaving the earlier file whole) and prints.
#include "commercial/listings/FrmRelPrecMedio.h"
#include "commercial/listings/FrmRelRefCli.h"
#include "commercial/listings/PrecoMedioVenda.h"
#include "commercial/listings/ReferenciasClientes.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <functional>

namespace {

// Seeds the master data once per test and leaves the invoices to the tests, which add them through
// NotaPM. The session's company is borrowed: SetUp keeps the old one and TearDown puts it back.
class PrecoMedioReferenciasTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The dialog responder is one instance shared by the tests, so it is cleared at both ends;
        // otherwise answers left by one test would be given to the dialogs of the next.
        RespondedorDialogos::instancia().limpar();
        // Parents come before the rows that name them. Product 931501 has a commercial packaging
        // and a supplier link in both companies, so a plain join on either table would count its
        // items twice. The last command removes the customer's earlier invoices, which would
        // otherwise be added to the expected sums.
        const char *const comandos[] = {
            // two companies, a customer, a supplier linked to the first product in both
            "insert into mun (muncod, mundes, munufsigla) values (931531, 'CIDADE REF A', 'SP'), (931532, 'CIDADE REF B', 'MG') "
            "on conflict do nothing",
            "insert into par (parcod, pardes, parmuncod) values (931500, 'EMPRESA PM A', 931531), (931501, 'EMPRESA PM B', 931531), "
            "(931502, 'CLIENTE PM', 931531), (931503, 'FORNECEDOR PM', 931531) on conflict do nothing",
            "insert into emp (empparcod) values (931500), (931501) on conflict do nothing",
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values (931501, 'VENDA PM', 'GC', 'S', 'VE'), "
            "(931502, 'BONIFICACAO PM', 'GC', 'S', 'BO') on conflict do nothing",
            "insert into seg (segcod, segdes) values (931501, 'ARROZ PM'), (931502, 'FEIJAO PM') on conflict do nothing",
            "insert into marcas (marcascod, marcasdes) values (931501, 'MARCA PM') on conflict do nothing",
            "insert into sseg (ssegcod, ssegdes) values (931501, 'FARDO PM'), (931502, 'PACOTE PM'), (931503, 'AVULSO PM') on conflict do nothing",
            "insert into pro (procod, prodes, prosegcod, promarcascod, prossegcod, prodeppcod) values "
            "(931501, 'ARROZ PM', 931501, 931501, 931501, 931501), (931502, 'FEIJAO PM', 931502, 931501, 931502, 931502) on conflict do nothing",
            "insert into uve (uvecod, uveprocod, uveestprocod, uveestempparcod, uvessegcod, uvemult, uvecom) values "
            "(9315011, 931501, 931501, 931500, 931501, 6, 'S'), (9315012, 931501, 931501, 931501, 931501, 6, 'S'), "
            "(9315013, 931501, 931501, 931500, 931503, 1, 'N'), (9315021, 931502, 931502, 931500, 931502, 1, 'S') on conflict do nothing",
            "insert into est (estprocod, estempparcod, estdispven) values (931501, 931500, 'S'), (931501, 931501, 'S'), (931502, 931500, 'S') "
            "on conflict do nothing",
            "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values (931503, 931500, 931501), (931503, 931501, 931501) on conflict do nothing",
            "delete from nf where nfparcod = 931502",
        };
        for (const char *c : comandos) ExecutarComando(QString::fromUtf8(c));
        m_empresa = EmpresaAtual;
        EmpresaAtual = 931500;
        UsuarioLogado = QStringLiteral("zorvane");
    }
    void TearDown() override
    {
        // Takes away the executor a test installed. That lambda holds a reference to a local
        // string of the test, which no longer exists once the test body has ended.
        DefinirExecutorRAV({});
        EmpresaAtual = m_empresa;
        // A dialog that no test expected fails here, even if the test body never looked at it. The
        // count has to be read before the responder is cleared.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        RespondedorDialogos::instancia().limpar();
    }

    // Quantity and value travel as text and are cast to numeric in the SQL, so they arrive as
    // exact decimals without passing through a binary floating type.
    struct ItemPM {
        int produto, embalagem;
        const char *qtde, *valor;
    };
    // Stores one invoice of customer 931502 with its items, using the same day for both date
    // columns. A number may be used once per company within a test, because the invoice is found
    // again by company, customer, number and series.
    static void NotaPM(int numero, int empresa, int operacao, const char *dia, const QList<ItemPM> &itens)
    {
        ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdemi, nfdsai) "
                                       "values (:0, 931502, :1, 'PM', 'FT', :2, cast(:3 as date), cast(:4 as date))"),
                        {empresa, numero, operacao, QString::fromLatin1(dia), QString::fromLatin1(dia)});
        // The insert does not state the invoice's code, so it is read back here; the items need it
        // to refer to their header.
        const int nf = ValorInteiro(SelecionarValor(
            QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfparcod = 931502 and nfnum = :1 and nfserie = 'PM'"), {empresa, numero}));
        // A fatal assertion ends only this function: without a header no items are written, and
        // the calling test goes on to its own checks.
        ASSERT_GT(nf, 0);
        int seq = 0;
        // The sequence is raised before use, so the items of each invoice are numbered from 1.
        for (const ItemPM &i : itens)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfiqtde, nfivt) "
                                           "values (:0, :1, :2, :3, cast(:4 as numeric), cast(:5 as numeric))"),
                            {nf, ++seq, i.produto, i.embalagem, QString::fromLatin1(i.qtde), QString::fromLatin1(i.valor)});
    }
    // March 2024: rice sold in both companies under the sale operation and once as a bonus, a
    // loose pack of rice in a packaging that is not commercial, beans with a quantity summing
    // to 0; an April sale outside the period.
    static void Marco()
    {
        // Under the sale operation the rice adds up to 2 + 3 here and 5 in invoice 3, quantity 10,
        // and to 20 + 36 + 50 = 106,00, which gives the average 10,60.
        NotaPM(1, 931500, 931501, "2024-03-05", {{931501, 931501, "2", "20"}, {931501, 931501, "3", "36"}});
        // Quantity 1 at value 0 must show an average of 0,00, which is different from having no
        // average.
        NotaPM(2, 931500, 931502, "2024-03-06", {{931501, 931501, "1", "0"}});
        NotaPM(3, 931501, 931501, "2024-03-07", {{931501, 931501, "5", "50"}});
        // Packaging 931503 is marked 'N' in uvecom, so its 9 for 90 must not reach the rice. The
        // beans have value 5 over quantity 0, the case where a plain division would fail.
        NotaPM(4, 931500, 931501, "2024-03-08", {{931501, 931503, "9", "90"}, {931502, 931502, "0", "5"}});
        // The first day after the period's end, so a wrong upper limit would show as 7 more units
        // of rice.
        NotaPM(5, 931500, 931501, "2024-04-01", {{931501, 931501, "7", "70"}});
    }
    // Only the period is set; the other filters and the order keep their defaults, so a case
    // differs from this entry just by what it adjusts.
    static TEntradaPrecoMedioVenda EntradaMarco()
    {
        TEntradaPrecoMedioVenda e;
        e.de = QDate(2024, 3, 1);
        e.ate = QDate(2024, 3, 31);
        return e;
    }
    // Turns each row into one short text, so that a single comparison checks content and order
    // together and a failure prints readable rows.
    static QStringList LinhasPM(const QList<TLinhaPrecoMedioVenda> &linhas)
    {
        QStringList r;
        // A missing average becomes "-", which keeps it apart from an average of 0,00.
        for (const TLinhaPrecoMedioVenda &l : linhas)
            r << QStringLiteral("%1/%2 %3 q%4 v%5 m%6")
                     .arg(l.produto)
                     .arg(l.operacao)
                     .arg(l.tipoOperacao, TextoQtdePrecoMedioVenda(l.qtde), l.valor.paraTextoBR(2), l.media ? l.media->paraTextoBR(2) : QStringLiteral("-"));
        return r;
    }
    // The session's company as SetUp found it, restored by TearDown.
    int m_empresa = 0;
};

TEST_F(PrecoMedioReferenciasTest, PrecoMedioPorProdutoEOperacao)
{
    Marco();
    // Reads through the check of the typed filters, so each case covers the whole path from typed
    // text to rows.
    const auto ler = [](const TEntradaPrecoMedioVenda &e) { return LerPrecoMedioVenda(ConferirFiltrosPrecoMedioVenda(e)); };
    // one row per product and operation; the rice of the second company counted once; the
    // loose pack (not commercial) left out; the beans without an average
    const QList<TLinhaPrecoMedioVenda> todas = ler(EntradaMarco());
    // Fatal because the rows are then read by position; the SELECT is printed with the failure to
    // show what was run.
    ASSERT_EQ(todas.size(), 3) << SQLPrecoMedioVenda(ConferirFiltrosPrecoMedioVenda(EntradaMarco())).sql.toStdString();
    EXPECT_EQ(LinhasPM(todas), (QStringList{QStringLiteral("931501/931501 VE q10 v106,00 m10,60"),
                                            QStringLiteral("931501/931502 BO q1 v0,00 m0,00"),
                                            QStringLiteral("931502/931501 VE q0 v5,00 m-")}));
    EXPECT_EQ(todas.at(0).descricao, QStringLiteral("ARROZ PM MARCA PM FARDO PM"));
    // The average comes from the totals, not from the rows' averages: 10 + 1 + 0 = 11 and 106 + 0
    // + 5 = 111, and 111 / 11 gives 10,09. The mean of 10,60 and 0,00 would be 5,30.
    const TTotaisPrecoMedioVenda t = TotaisPrecoMedioVenda(todas);
    EXPECT_EQ(TextoTotaisPrecoMedioVenda(t), QStringLiteral("Totais             Qtde: 11             Valor: 111,00             Média: 10,09"));
    // The same three figures as separate texts, in the order quantity, value, average.
    EXPECT_EQ(ParametrosTotaisPrecoMedioVenda(t), (QStringList{QStringLiteral("11"), QStringLiteral("111,00"), QStringLiteral("10,09")}));
    // a quantity summing to 0 overall: no average, no error
    TTotaisPrecoMedioVenda zero = TotaisPrecoMedioVenda({todas.at(2)});
    EXPECT_FALSE(zero.media.has_value());
    // The label stays and nothing follows it, so the line keeps its shape when there is no
    // average.
    EXPECT_TRUE(TextoTotaisPrecoMedioVenda(zero).endsWith(QStringLiteral("Média: ")));

    // A case changes a fresh entry through its function and lists the rows expected, in their
    // order.
    struct Caso {
        const char *nome;
        std::function<void(TEntradaPrecoMedioVenda &)> ajuste;
        QStringList linhas;
    };
    const QString arrozVenda = QStringLiteral("931501/931501 VE q10 v106,00 m10,60");
    const QString arrozBonus = QStringLiteral("931501/931502 BO q1 v0,00 m0,00");
    const QString feijao = QStringLiteral("931502/931501 VE q0 v5,00 m-");
    // PostgreSQL puts nulls first in a descending sort by default, so the case by descending
    // average holds only if the listing sends the row without one to the end. By value the rows
    // run 0, 5, 106. By descending operation the bonus, 931502, comes first; rice and beans tie on
    // 931501 and stay in product order. The packaging that is not commercial yields nothing even
    // when asked for by code, although invoice 4 sold it.
    const Caso casos[] = {
        {"fornecedor ligado nas duas empresas: cada item uma vez", [](auto &e) { e.fornecedor = QStringLiteral("931503"); }, {arrozVenda, arrozBonus}},
        {"produto e embalagem", [](auto &e) { e.produto = QStringLiteral("931501"); e.embalagem = QStringLiteral("931501"); }, {arrozVenda, arrozBonus}},
        {"produto na embalagem nao comercial", [](auto &e) { e.produto = QStringLiteral("931501"); e.embalagem = QStringLiteral("931503"); }, {}},
        {"departamento", [](auto &e) { e.departamento = QStringLiteral("931502"); }, {feijao}},
        {"fornecedor alternativo sem produtos", [](auto &e) { e.fornecedorAlternativo = QStringLiteral("931503"); }, {}},
        {"media decrescente: a sem media por ultimo", [](auto &e) { e.ordem = 6; e.crescente = false; }, {arrozVenda, arrozBonus, feijao}},
        {"valor crescente", [](auto &e) { e.ordem = 5; }, {arrozBonus, feijao, arrozVenda}},
        {"operacao decrescente", [](auto &e) { e.ordem = 2; e.crescente = false; }, {arrozBonus, arrozVenda, feijao}},
        {"outro periodo", [](auto &e) { e.de = e.ate = QDate(2024, 3, 9); }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew on each turn, so the filter of one case does not carry over into the next.
        TEntradaPrecoMedioVenda e = EntradaMarco();
        c.ajuste(e);
        EXPECT_EQ(LinhasPM(ler(e)), c.linhas);
    }
}

// Codes that are not whole numbers never reach the database: refused by name.
TEST_F(PrecoMedioReferenciasTest, CodigosInvalidosRecusados)
{
    struct Caso {
        std::function<void(TEntradaPrecoMedioVenda &)> ajuste;
        const char *mensagem;
    };
    // Each entry has one malformed code, so the message can only be about that field. The
    // packaging case also carries a well-formed product, 5, which must not be the one refused.
    // "1,5" is a number, but not a whole one.
    const Caso casos[] = {
        {[](auto &e) { e.departamento = QStringLiteral("12a"); }, "Departamento \"12a\" não é um código válido"},
        {[](auto &e) { e.fornecedor = QStringLiteral("1,5"); }, "Fornecedor Principal \"1,5\" não é um código válido"},
        {[](auto &e) { e.produto = QStringLiteral("1;drop table nf"); }, "Produto \"1;drop table nf\" não é um código válido"},
        {[](auto &e) { e.produto = QStringLiteral("5"); e.embalagem = QStringLiteral("x"); }, "Embalagem \"x\" não é um código válido"},
    };
    for (const Caso &c : casos) {
        TEntradaPrecoMedioVenda e = EntradaMarco();
        c.ajuste(e);
        try {
            ConferirFiltrosPrecoMedioVenda(e);
            // Reached only when the check accepts the entry. The failure is recorded without an
            // exception, so the loop goes on to the remaining cases.
            ADD_FAILURE() << c.mensagem;
        } catch (const Excecao &x) {
            // The whole message is compared, since it has to name the field and repeat the text as
            // typed.
            EXPECT_EQ(x.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    TEntradaReferenciasClientes r;
    r.rota = QStringLiteral("1,5");
    EXPECT_THROW(ConferirFiltrosReferenciasClientes(r), Excecao);
    // Clears the bad route; left in place, it would cause the exception expected from the state
    // below.
    r = {};
    r.uf = QStringLiteral("S'");
    EXPECT_THROW(ConferirFiltrosReferenciasClientes(r), Excecao);
    r = {};
    r.uf = QStringLiteral("sp");
    // A state typed in small letters is accepted and raised to capitals, the form in which the
    // municipalities store it.
    EXPECT_EQ(ConferirFiltrosReferenciasClientes(r).uf, QStringLiteral("SP"));
}

TEST_F(PrecoMedioReferenciasTest, JanelaPrecoMedio)
{
    Marco();
    RegistrarRelatorioPrecoMedioVenda();
    auto *f = new TFrmRelPrecMedio;
    f->show();
    // The initial date is taken from the database server's clock, not from the station's.
    EXPECT_EQ(f->DTP1Qui->date(), DataHoraServidor().date());
    EXPECT_EQ(f->ComboOrdem->currentText(), QStringLiteral("Codigo"));
    EXPECT_TRUE(f->CheckBox1->isChecked());
    // Each expected dialog has its answer queued before the click that raises it; ultimoTexto then
    // gives the text that dialog showed.
    auto &resp = RespondedorDialogos::instancia();
    // nothing selected yet: nothing to print
    resp.responder(QStringLiteral("OK"));
    f->tbImprimirClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso."))) << resp.ultimoTexto().toStdString();
    // The print button must be usable again after a print that had nothing to show.
    EXPECT_TRUE(f->tbImprimir->isEnabled());

    f->DTP1Qui->setDate(QDate(2024, 3, 1));
    f->DTP2Qui->setDate(QDate(2024, 3, 31));
    // a malformed code: the message, an empty grid
    f->EditDeppCod->setText(QStringLiteral("1,5"));
    resp.responder(QStringLiteral("OK"));
    f->ToolButton1->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Departamento \"1,5\" não é um código válido"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(f->QRelEst->rowCount(), 0);
    // Left in the edit, the malformed code would have the next selection refused as well.
    f->EditDeppCod->clear();

    f->ToolButton1->click();
    // Fatal because cells of rows 0 and 2 are read next, and item() returns a null pointer outside
    // the grid.
    ASSERT_EQ(f->QRelEst->rowCount(), 3);
    EXPECT_EQ(f->QRelEst->item(0, 7)->text(), QStringLiteral("10,60"));
    // The beans' missing average is an empty cell in the grid, not 0,00.
    EXPECT_EQ(f->QRelEst->item(2, 7)->text(), QString());
    EXPECT_EQ(f->QRelEst->horizontalHeaderItem(7)->text(), QStringLiteral("Média(Valor/Qtde)"));
    EXPECT_EQ(f->Panel1->text(), QStringLiteral("Totais             Qtde: 11             Valor: 111,00             Média: 10,09"));

    // the describe and list SELECTs of every code edit run
    EXPECT_EQ(SelecionarValor(f->ObterSQLPesquisa(f->EditPro, 1), QVariantList{931501, 931500}).toList().value(0).toInt(), 931501);
    // Argument 1 asks for the SELECT that describes one code and 2 for the one that lists by name.
    // The product edit stands apart above because its describing SELECT takes two parameters,
    // product and company; those of the edits here take one.
    for (QLineEdit *e : {f->EditDeppCod, f->EditSecpCod, f->EditCatCod, f->EditSCatCod, f->EditSegCod, f->EditForCod, f->EditForAltCod}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_NO_THROW(SelecionarValor(f->ObterSQLPesquisa(e, 1), 1));
        // Wrapping the list in a count runs it with "%" for the name and brings back a single
        // value. The wrapping works only while the SELECT can stand as a subquery, so it must not
        // end in a semicolon.
        EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + f->ObterSQLPesquisa(e, 2) + QStringLiteral(") x"), QStringLiteral("%")));
    }

    // the print: the rows and the totals of the grid, the company's city
    ExecutarComando(QStringLiteral("update par set parmuncod = 931531 where parcod = 931500"));
    QString documento;
    // Takes the finished document as plain text in place of the output. It writes to a local by
    // reference, which is why TearDown has to remove it.
    DefinirExecutorRAV([&documento](QTextDocument &doc, const QString &, QPageLayout::Orientation) { documento = doc.toPlainText(); });
    f->tbImprimirClick();
    EXPECT_TRUE(documento.contains(QStringLiteral("ARROZ PM MARCA PM FARDO PM"))) << documento.toStdString();
    EXPECT_TRUE(documento.contains(QStringLiteral("111,00")));
    EXPECT_TRUE(documento.contains(QStringLiteral("CIDADE REF A, ")));
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    // The slash is part of the match, so the text has to begin the file's name and not merely
    // occur somewhere in the path.
    EXPECT_TRUE(TFrmRelPrecMedio::NomeExportacao().contains(QStringLiteral("/PreçoMedio ")));
    delete f;
}

// Adds two customers whose data cross over. The first is registered in city A (SP) and receives in
// city B (MG), and the second the reverse, so a filter that looked at the wrong address would
// return the other customer.
class ReferenciasTest : public PrecoMedioReferenciasTest {
protected:
    void SetUp() override
    {
        // Has to run first: the rows below refer to municipalities that the base fixture inserts.
        PrecoMedioReferenciasTest::SetUp();
        // Both customers have both charge types, in opposite sequence, so only the position tells
        // them apart. Only the first has a seller, an area and a locality with a route. Its 7
        // commercial and 3 bank references exceed the limits of 5 and 2. The bank references are
        // deleted beforehand because their insert has no conflict clause and could add them again.
        const char *const comandos[] = {
            "insert into rota (rotacod, rotades) values (93153, 'ROTA REF') on conflict do nothing",
            "insert into loc (loccod, locdes, locmuncod, locrotacod) values (93153, 'LOCAL REF', 931531, 93153), "
            "(93154, 'OUTRO LOCAL REF', 931532, null) on conflict do nothing",
            "insert into ra (racod, rades) values (93153, 'RAMO REF') on conflict do nothing",
            "insert into area_venda (av_codigo, av_descricao) values (93153, 'AREA REF') on conflict do nothing",
            "insert into tc (tccod, tcdes) values (93153, 'COBRANCA REF'), (93154, 'OUTRA COBRANCA REF') on conflict do nothing",
            "insert into par (parcod, pardes, parmuncod) values (931531, 'CLIENTE REF UM', 931531), (931532, 'CLIENTE REF DOIS', 931532), "
            "(931533, 'VENDEDOR REF', 931531) on conflict do nothing",
            "insert into rca (rcaparcod) values (931533) on conflict do nothing",
            "insert into cli (cliparcod, climuncodent, cliloccod, cliracod, clircaparcod, cli_av_codigo) values "
            "(931531, 931532, 93153, 93153, 931533, 93153), (931532, 931531, 93154, 93153, null, null) on conflict do nothing",
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (931531, 93153, 1), (931531, 93154, 2), (931532, 93154, 1), "
            "(931532, 93153, 2) on conflict do nothing",
            "insert into ban (bancod, bandes) values (93153, 'BANCO REF') on conflict do nothing",
            "insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone) select 931531, g, 'C', 'CONTATO REF ' || g, '1130' || g "
            "from generate_series(1, 7) g on conflict do nothing",
            "insert into clir (clircliparcod, clircod, clirtipo, clircontato) values (931532, 1, 'P', 'CONTATO DOIS') on conflict do nothing",
            "delete from cliban where clibancliparcod in (931531, 931532)",
            "insert into cliban (clibancliparcod, clibanbancod, clibanag, clibancc, clibancontato) select 931531, 93153, '000' || g, '55-' || g, "
            "'GERENTE ' || g from generate_series(1, 3) g",
        };
        for (const char *c : comandos) ExecutarComando(QString::fromUtf8(c));
    }
    // Returns the names in the order the query gives them, so the comparisons check the order too.
    // The first customer coming before the second agrees with their codes and is not alphabetical.
    static QStringList Clientes(const TEntradaReferenciasClientes &e)
    {
        const auto q = AbrirReferenciasClientes(ConferirFiltrosReferenciasClientes(e));
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QStringLiteral("pardes"));
        return r;
    }
};

TEST_F(ReferenciasTest, FiltrosEReferencias)
{
    struct Caso {
        const char *nome;
        std::function<void(TEntradaReferenciasClientes &)> ajuste;
        QStringList clientes;
    };
    const QString um = QStringLiteral("CLIENTE REF UM"), dois = QStringLiteral("CLIENTE REF DOIS");
    // The state is compared with the delivery address even when the municipality is compared with
    // the registered one. That is why MG finds the first customer, and why municipality 931531
    // with SP finds nobody: the first customer meets one condition and the second the other. The
    // route is reached through the customer's locality, 93153.
    const Caso casos[] = {
        {"ramo: os dois", [](auto &) {}, {um, dois}},
        {"primeiro tipo de cobranca", [](auto &e) { e.tipoCobranca = QStringLiteral("93153"); }, {um}},
        {"primeiro tipo de cobranca do outro", [](auto &e) { e.tipoCobranca = QStringLiteral("93154"); }, {dois}},
        {"vendedor", [](auto &e) { e.vendedor = QStringLiteral("931533"); }, {um}},
        {"area de venda", [](auto &e) { e.area = QStringLiteral("93153"); }, {um}},
        {"localidade", [](auto &e) { e.localidade = QStringLiteral("93154"); }, {dois}},
        {"rota", [](auto &e) { e.rota = QStringLiteral("93153"); }, {um}},
        {"UF da entrega", [](auto &e) { e.uf = QStringLiteral("MG"); }, {um}},
        {"municipio do cadastro", [](auto &e) { e.municipio = QStringLiteral("931531"); }, {um}},
        {"municipio da entrega", [](auto &e) { e.municipio = QStringLiteral("931531"); e.municipioEntrega = true; }, {dois}},
        {"municipio e UF sem cliente", [](auto &e) { e.municipio = QStringLiteral("931531"); e.uf = QStringLiteral("SP"); }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TEntradaReferenciasClientes e;
        // The activity branch belongs to the fixture, so customers already in the database do not
        // enter the results.
        e.ramo = QStringLiteral("93153");
        c.ajuste(e);
        EXPECT_EQ(Clientes(e), c.clientes);
    }
    // five of seven references, two of three bank references, in their order
    const auto refs = AbrirConsulta(SQLReferenciasComerciais(), 931531);
    EXPECT_EQ(refs->quantidadeLinhas(), 5);
    // The query stands on its first row when opened, so the field is read without moving to it.
    EXPECT_EQ(refs->texto(QStringLiteral("clircontato")), QStringLiteral("CONTATO REF 1"));
    const auto bancos = AbrirConsulta(SQLReferenciasBancarias(), 931531);
    EXPECT_EQ(bancos->quantidadeLinhas(), 2);
    EXPECT_EQ(bancos->texto(QStringLiteral("bandes")), QStringLiteral("BANCO REF"));
    // the municipality list keeps to the state typed
    EXPECT_EQ(AbrirConsulta(SQLListaMunicipioReferencias(true), {QStringLiteral("CIDADE REF%"), QStringLiteral("MG")})->quantidadeLinhas(), 1);
    // The flag decides whether the state takes part. With true the list above received a name and
    // a state, and found one of the two cities matching the name; with false the code is the only
    // parameter.
    EXPECT_EQ(ValorTexto(SelecionarValor(SQLDescricaoMunicipioReferencias(false), 931531)), QStringLiteral("CIDADE REF A"));
}

// The export: each customer with its references; a failure part-way leaves the file that was
// there before untouched and no file of its own.
TEST_F(ReferenciasTest, ExportacaoInteiraOuNenhuma)
{
    // The folder and its files are removed when this object goes out of scope, also when an
    // assertion ends the test early.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("referencias.txt"));
    TEntradaReferenciasClientes e;
    e.ramo = QStringLiteral("93153");
    // One query serves both exports below. The first leaves it past the last customer, so the
    // second meets customers only if reading starts again from the first row.
    const auto clientes = AbrirReferenciasClientes(ConferirFiltrosReferenciasClientes(e));
    {
        TFonteConsulta fonte(*clientes);
        GravarReferenciasClientes(fonte, arquivo);
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE REF UM"))) << texto.toStdString();
    // Five of the seven stored references are written. The other customer's contact, "CONTATO
    // DOIS", does not match this text and so does not disturb the count.
    EXPECT_EQ(texto.count(QStringLiteral("CONTATO REF ")), 5);
    EXPECT_EQ(texto.count(QStringLiteral("GERENTE ")), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("CONTATO DOIS")));

    // a source that breaks on its second customer
    class TFonteQuebra : public TFonteConsulta {
    public:
        using TFonteConsulta::TFonteConsulta;
        // The first advance, from customer one to customer two, works as usual; the second throws
        // before the base class moves. By then the export has already gone through customers, so
        // the failure falls in the middle of the work.
        bool proximo() override
        {
            if (++m_lidas > 1) throw Excecao(QStringLiteral("conexão perdida"));
            return TFonteConsulta::proximo();
        }
        int m_lidas = 0;
    };
    // Puts known content under the same name, so the check afterwards can tell an untouched file
    // from a rewritten or shortened one.
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("ANTERIOR");
    anterior.close();
    TFonteQuebra quebra(*clientes);
    EXPECT_THROW(GravarReferenciasClientes(quebra, arquivo), Excecao);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ANTERIOR"));
    // The folder must list that one name and nothing else, so a partly written file under another
    // name would fail here.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("referencias.txt")});
}

TEST_F(ReferenciasTest, JanelaReferencias)
{
    RegistrarRelatorioReferenciasClientes();
    auto *f = new TFrmRelRefCli;
    f->show();
    auto &resp = RespondedorDialogos::instancia();
    // nothing selected: no print, no export, no file
    const QStringList antes = QDir(PastaAreaTrabalho()).entryList(QDir::Files);
    resp.responder(QStringLiteral("OK"));
    f->ToolButton1->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Não há o que ser exportado."))) << resp.ultimoTexto().toStdString();
    resp.responder(QStringLiteral("OK"));
    f->tbImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));
    // a selection with no customer exports nothing either
    f->EditRaCod->setText(QStringLiteral("93153"));
    // This is the second customer's code and no customer has it as seller: the filter is well
    // formed and simply finds nothing.
    f->EditVen2->setText(QStringLiteral("931532"));
    f->bbSelecionar->click();
    // The count is shown for an empty selection too.
    EXPECT_EQ(f->StatusBar1->textoPainel(2), QStringLiteral("Qtde de Clientes: 0"));
    resp.responder(QStringLiteral("OK"));
    f->ToolButton1->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Não há o que ser exportado.")));
    // Three exports and prints have been refused by now, and the folder must list exactly what it
    // did before them.
    EXPECT_EQ(QDir(PastaAreaTrabalho()).entryList(QDir::Files), antes);
    // a malformed code
    f->EditVen2->setText(QStringLiteral("12a"));
    resp.responder(QStringLiteral("OK"));
    f->bbSelecionar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Vendedor \"12a\" não é um código válido")));

    f->EditVen2->clear();
    f->bbSelecionar->click();
    ASSERT_EQ(f->QCli->rowCount(), 2);
    EXPECT_EQ(f->StatusBar1->textoPainel(2), QStringLiteral("Qtde de Clientes: 2"));
    EXPECT_EQ(f->QCli->item(0, 1)->text(), QStringLiteral("CLIENTE REF UM"));
    // City B is the delivery city; the first customer is registered in city A.
    EXPECT_EQ(f->QCli->item(0, 10)->text(), QStringLiteral("CIDADE REF B"));
    // The references of the first customer are already loaded after the selection, before any row
    // is chosen.
    EXPECT_EQ(f->QRef->rowCount(), 5);
    EXPECT_EQ(f->QRefBanc->rowCount(), 2);
    EXPECT_EQ(f->QRefBanc->item(0, 3)->text(), QStringLiteral("BANCO REF"));
    // Changing the current row has to reload both reference grids for the second customer.
    f->DBGridCli->setCurrentIndex(f->QCli->index(1, 0));
    // Its only reference has type 'P' where the others have 'C', and it is listed all the same. It
    // has no bank references, so that grid must become empty instead of keeping the earlier rows.
    EXPECT_EQ(f->QRef->rowCount(), 1);
    EXPECT_EQ(f->QRefBanc->rowCount(), 0);

    // the municipality lookup follows the state
    f->EditFUF->setText(QStringLiteral("MG"));
    // With a state typed, the list SELECT gains a second parameter, :1.
    EXPECT_TRUE(f->ObterSQLPesquisa(f->EditFMunCod, 2).contains(QStringLiteral("munufsigla = :1")));
    // Cleared before the loop, which passes one parameter to each SELECT; with a state present the
    // municipality list would need two.
    f->EditFUF->clear();
    for (QLineEdit *e : {f->EditVen2, f->EditRelAv, f->EditLocCod, f->EditRotaCod, f->EditTcCod, f->EditRaCod, f->EditFMunCod}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_NO_THROW(SelecionarValor(f->ObterSQLPesquisa(e, 1), 1));
        EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + f->ObterSQLPesquisa(e, 2) + QStringLiteral(") x"), QStringLiteral("%")));
    }

    // the print reads the customers with their references
    QString documento;
    DefinirExecutorRAV([&documento](QTextDocument &doc, const QString &, QPageLayout::Orientation) { documento = doc.toPlainText(); });
    // The second customer is still the current row, with one reference in the grid. Finding the
    // first customer's five below shows that the print reads the references of each customer and
    // not what the grids hold.
    f->tbImprimir->click();
    EXPECT_TRUE(documento.contains(QStringLiteral("CLIENTE REF DOIS"))) << documento.toStdString();
    EXPECT_EQ(documento.count(QStringLiteral("CONTATO REF ")), 5);
    EXPECT_EQ(documento.count(QStringLiteral("GERENTE ")), 2);

    // the export to the desktop
    resp.responder(QStringLiteral("OK"));
    f->ToolButton1->click();
    // The name continues after a fixed beginning, so the new file is found by taking the earlier
    // listing away from the present one.
    QStringList novos = QDir(PastaAreaTrabalho()).entryList(QDir::Files);
    for (const QString &a : antes) novos.removeAll(a);
    // Fatal because the name is read by position next; the last dialog's text is printed, since a
    // refused export would have explained itself there.
    ASSERT_EQ(novos.size(), 1) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(novos.at(0).startsWith(QStringLiteral("Relacao_de_Referencias_clientes "))) << novos.at(0).toStdString();
    EXPECT_TRUE(novos.at(0).endsWith(QStringLiteral(".txt")));
    // The export goes to the real desktop folder, not a temporary one, so the test has to remove
    // its file itself.
    QFile::remove(PastaAreaTrabalho() + u'/' + novos.at(0));
    delete f;
}

} // namespace
