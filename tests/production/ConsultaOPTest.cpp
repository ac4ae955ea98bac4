// The production-order query: its filters over a small set of orders computed by hand (two
// produced items, two materials, every status, two employees, a week of days, an order without
// materials and one of another company), its refusals before any statement, and the window's
// count and detail pages.
#include "ProducaoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "production/orders/ConsultaOP.h"
#include "production/orders/window/FormConsultaOP.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

constexpr int PaoCOP = 99871, BiscoitoCOP = 99872, PolvilhoCOP = 99873, QueijoCOP = 99874;

// The codes come from op_opcod_seq, so they differ from one database to another; tests compare
// against these fields and never against literal order numbers.
struct OrdensConsultaOP {
    int a = 0, b = 0, c = 0, d = 0, semMateria = 0, outraEmpresa = 0;
};

// Fixture whose tests share one set of orders and the dialog responder. A test that needs other
// data should add its own orders, because the expected lists below depend on exactly these rows.
class ConsultaOPTest : public ProducaoTeste {
protected:
    void SetUp() override
    {
        ProducaoTeste::SetUp();
        // The function-local static runs criar() in the first SetUp of the process and not again.
        // Later tests copy the same codes and count on the rows still being in the database, so no
        // test may change or delete them.
        static const OrdensConsultaOP criadas = criar();
        o = criadas;
    }
    void TearDown() override
    {
        // A dialog that no test announced fails the test here, with the dialog texts in the
        // message. A test expecting one must call resp.responder() before the action that opens
        // it.
        EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        ProducaoTeste::TearDown();
    }

    // Inserts the op row alone and returns the code the sequence gave it. The time goes in as text
    // and is cast by the database, so it may carry seconds, which the end-of-period case needs.
    static int ordem(int empresa, const char *sta, int funcionario, const char *horario, const QString &obs = QString())
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opobs) "
                                                           "values (nextval('op_opcod_seq'), :0, :1, :2, cast(:3 as timestamp), :4) returning opcod"),
                                            {empresa, QString::fromLatin1(sta), funcionario, QString::fromLatin1(horario), obs}));
    }
    // Adds one produced item with quantity 2 and a material row of 1.5 for each code in the list.
    // An empty list writes the opi row alone, which is how the order without materials is made.
    static void item(int op, int produto, const QList<int> &materias)
    {
        ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde) values (:0, :1, 2)"), {op, produto});
        for (int m : materias)
            ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) values (:0, :1, :2, 1.5)"),
                            {op, produto, m});
    }
    static OrdensConsultaOP criar()
    {
        Produto(PaoCOP, "PAO DE QUEIJO CONSULTA", "0", "0", "0");
        Produto(BiscoitoCOP, "BISCOITO CONSULTA", "0", "0", "0");
        Produto(PolvilhoCOP, "POLVILHO CONSULTA", "10", "1", "1", "PR", 98);
        Produto(QueijoCOP, "QUEIJO CONSULTA", "10", "1", "1", "PR", 98);
        OrdensConsultaOP r;
        r.a = ordem(1, "AA", 2, "2026-01-10 10:00");
        item(r.a, PaoCOP, {PolvilhoCOP});
        r.b = ordem(1, "SP", 3, "2026-01-12 08:00");
        item(r.b, PaoCOP, {QueijoCOP});
        // One second before midnight on the 15th: a period ending on that day must still include
        // it, which a comparison with the bare date 2026-01-15 00:00 would not.
        r.c = ordem(1, "PD", 2, "2026-01-15 23:59:59", QStringLiteral("OBS DA ORDEM C"));
        item(r.c, PaoCOP, {PolvilhoCOP});
        // QueijoCOP enters this order through the second item only. That lets the tests tell a
        // material of the order from a material of the item being filtered.
        item(r.c, BiscoitoCOP, {PolvilhoCOP, QueijoCOP});
        // Borrows the lowest existing cost item instead of creating one. The value 3.25 is what
        // the window test later expects to read as 3,25.
        ExecutarComando(QStringLiteral("insert into opiicp (opiicpopiopcod, opiicpopiprocod, opiicpicpcod, opiicpicpv) "
                                       "select :0, :1, min(icpcod), 3.25 from icp"),
                        {r.c, BiscoitoCOP});
        // One lot for each of the two items of order C, with batch texts C99871 and C99872, so
        // that selecting an item must leave one of the order's two lots in view.
        for (int p : {PaoCOP, BiscoitoCOP}) {
            const int lote = ValorInteiro(SelecionarValor(QStringLiteral("insert into lote (loteprocod, lotepartida, lotedtfab, lotedes) "
                                                                         "values (:0, :1, current_date, 'LOTE CONSULTA') returning lotecod"),
                                                          {p, QStringLiteral("C%1").arg(p)}));
            ExecutarComando(QStringLiteral("insert into opilote (opiloteopempparcod, opiloteopcod, opiloteprocod, opiloteuvecod, opiloteuvemult, "
                                           "opilotelotecod, opiloteqtde) values (1, :0, :1, 0, 1, :2, 2)"),
                            {r.c, p, lote});
        }
        r.d = ordem(1, "EX", 3, "2026-01-20 09:00");
        item(r.d, PaoCOP, {PolvilhoCOP});
        // Dated the 11th, and the next order the 13th: both fall inside the period tested below,
        // so their absence from that result is due to the missing material and the company, not
        // the date.
        r.semMateria = ordem(1, "AA", 2, "2026-01-11 09:00");
        item(r.semMateria, PaoCOP, {});
        r.outraEmpresa = ordem(2, "AA", 2, "2026-01-13 09:00");
        item(r.outraEmpresa, PaoCOP, {PolvilhoCOP});
        return r;
    }

    // Runs the generated SQL for company 1 and returns the codes in the order the cursor delivers
    // them, so comparisons with the expected lists check the sorting as well as the selection.
    static QList<int> listar(const FiltrosConsultaOP &f)
    {
        const TFiltroSQL s = SQLConsultaOP(f, 1);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("opcod"));
        return r;
    }

    OrdensConsultaOP o;
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

TEST_F(ConsultaOPTest, FiltrosDaoAsOrdensCalculadas)
{
    // Starts from any date, so that a case is limited by the filter it is about. Cases that test
    // the period turn qualquerData off again.
    const auto filtro = [](std::optional<int> item, std::optional<int> materia = std::nullopt) {
        FiltrosConsultaOP f;
        f.qualquerData = true;
        f.itemProduzido = item;
        f.materiaPrima = materia;
        return f;
    };
    struct Caso {
        const char *nome;
        FiltrosConsultaOP f;
        QList<int> esperadas;
    };
    std::vector<Caso> casos;
    // PaoCOP keeps other orders of the database out of the result. Order C has two items but must
    // appear once, and the dates 10, 12, 15 and 20 January give the sequence.
    casos.push_back({"todas, por data", filtro(PaoCOP), {o.a, o.b, o.c, o.d}});
    {
        FiltrosConsultaOP f = filtro(PaoCOP);
        // The status filter is built from the text lines of the check list. Asking for AA must
        // also bring order B, whose stored status is SP.
        f.status = StatusConsultaOP({QStringLiteral("AA - Aberta")});
        casos.push_back({"aberta inclui a impressa", f, {o.a, o.b}});
        f.status = StatusConsultaOP({QStringLiteral("EX - Excluída"), QStringLiteral("PD - Produzida")});
        casos.push_back({"excluída e produzida", f, {o.c, o.d}});
        f.status = StatusConsultaOP(LinhasStatusConsultaOP());
        casos.push_back({"todas marcadas", f, {o.a, o.b, o.c, o.d}});
    }
    casos.push_back({"item produzido", filtro(BiscoitoCOP), {o.c}});
    casos.push_back({"matéria-prima", filtro(std::nullopt, QueijoCOP), {o.b, o.c}});
    // Item and material have to match on the same produced item. Order C contains both codes, but
    // its PaoCOP uses PolvilhoCOP and the QueijoCOP belongs to BiscoitoCOP, so B alone remains.
    casos.push_back({"matéria-prima do item", filtro(PaoCOP, QueijoCOP), {o.b}});
    {
        FiltrosConsultaOP f = filtro(PaoCOP);
        f.funcionario = 3;
        casos.push_back({"funcionário", f, {o.b, o.d}});
        f = filtro(std::nullopt);
        f.opcod = o.c;
        casos.push_back({"código", f, {o.c}});
        // f keeps its other settings and just the code changes. Asking for an order by its exact
        // code does not lift the need for a material, nor, in the next case, the company limit.
        f.opcod = o.semMateria;
        casos.push_back({"sem matéria-prima nunca", f, {}});
        f.opcod = o.outraEmpresa;
        casos.push_back({"outra empresa nunca", f, {}});
        f = filtro(PaoCOP);
        // From 11 to 15 January: A (10th) and D (20th) fall outside, B (12th) and C (15th,
        // 23:59:59) inside.
        f.qualquerData = false;
        f.inicio = QDate(2026, 1, 11);
        f.fim = QDate(2026, 1, 15);
        casos.push_back({"período, o último dia inteiro", f, {o.b, o.c}});
        // The end stays at the 15th, so the range is inverted. The query must return no rows
        // rather than fail or swap the dates.
        f.inicio = QDate(2026, 1, 16);
        casos.push_back({"primeiro dia depois do último", f, {}});
        f = filtro(PaoCOP);
        // Sort 1 is by order code. The sequence numbered the orders as they were created, so
        // descending gives D, C, B, A.
        f.ordem = 1;
        f.crescente = false;
        casos.push_back({"código decrescente", f, {o.d, o.c, o.b, o.a}});
    }
    for (const Caso &c : casos) EXPECT_EQ(listar(c.f), c.esperadas) << c.nome;
}

TEST_F(ConsultaOPTest, PesquisasDosFiltros)
{
    // raw materials and produced items that occur in orders, of the company: the code first
    EXPECT_EQ(ValorTexto(SelecionarValor(SQLDescreverMateriaConsultaOP(), {PolvilhoCOP, 1})), QStringLiteral("POLVILHO CONSULTA"));
    // PaoCOP is produced in these orders but is a material in none of them, so the material lookup
    // must not describe it.
    EXPECT_TRUE(ValorTexto(SelecionarValor(SQLDescreverMateriaConsultaOP(), {PaoCOP, 1})).isEmpty());
    EXPECT_EQ(ValorTexto(SelecionarValor(SQLDescreverItemConsultaOP(), {PaoCOP, 1})), QStringLiteral("PAO DE QUEIJO CONSULTA"));
    // Company 2 does have an order producing this item, yet the description comes back empty: the
    // order by itself does not make the item visible to that company.
    EXPECT_TRUE(ValorTexto(SelecionarValor(SQLDescreverItemConsultaOP(), {PaoCOP, 2})).isEmpty());
    // Both materials occur in several orders or items, so a count of 2 also shows that the list
    // does not repeat a product.
    EXPECT_EQ(AbrirConsulta(SQLListarMateriaConsultaOP(), {QStringLiteral("%CONSULTA"), 1})->quantidadeLinhas(), 2);
    EXPECT_EQ(AbrirConsulta(SQLListarItemConsultaOP(), {QStringLiteral("%CONSULTA"), 1})->quantidadeLinhas(), 2);
    EXPECT_EQ(ValorTexto(SelecionarValor(SQLDescreverFuncionarioConsultaOP(), 3)), QStringLiteral("USUARIO DEMONSTRACAO"));
    EXPECT_GT(AbrirConsulta(SQLListarFuncionarioConsultaOP(), QStringLiteral("%"))->quantidadeLinhas(), 0);
}

TEST_F(ConsultaOPTest, CodigosInvalidosRecusadosAntesDoSQL)
{
    // The bad text goes in the raw material position, and the message has to name that field so
    // the user knows which one to correct.
    for (const char *texto : {"12a", "1,5", "1.5", "x"}) {
        try {
            FiltrosConsultaOPDigitados(QString(), QString(), QString::fromLatin1(texto), QString(), {});
            ADD_FAILURE() << texto;
        } catch (const Excecao &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Matéria Prima"))) << e.what();
        }
    }
    EXPECT_THROW(StatusConsultaOP({QStringLiteral("ZZ - Outra")}), Excecao);
    // A code made of blanks counts as not given, leaving the optional empty, and an empty status
    // list stays empty, which the window test shows to mean every status.
    const FiltrosConsultaOP vazio = FiltrosConsultaOPDigitados(QStringLiteral(" "), QString(), QString(), QStringLiteral("7"), {});
    EXPECT_FALSE(vazio.opcod);
    EXPECT_EQ(vazio.itemProduzido, 7);
    EXPECT_TRUE(vazio.status.isEmpty());
}

TEST_F(ConsultaOPTest, JanelaContaEMostraDetalhes)
{
    auto *j = new TFormConsultaOP;
    AtivarJanela(j);
    EXPECT_EQ(j->PageControl1->currentIndex(), 0);
    EXPECT_EQ(j->Dti->date(), QDate::currentDate());
    for (int k = 0; k < j->clbOPSta->count(); ++k) EXPECT_EQ(j->clbOPSta->item(k)->checkState(), Qt::Checked);

    // a comma typed in a code is refused with a message, nothing is read
    j->EditOPCod->setText(QStringLiteral("1,5"));
    // The answer has to be queued before the click, since the dialog opens inside
    // ToolButton3Click() and an unannounced one would fail TearDown.
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->ToolButton3Click());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("não é um código válido"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->PageControl1->currentIndex(), 0);
    EXPECT_EQ(j->DBGridOP->rowCount(), 0);

    // The refused text must go first, or the next search would be stopped by the same check.
    j->EditOPCod->clear();
    j->EditOPICod->setText(QString::number(PaoCOP));
    j->CheckQData->setChecked(true);
    // every status unchecked: all of them
    for (int k = 0; k < j->clbOPSta->count(); ++k) j->clbOPSta->item(k)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(j->ToolButton3Click());
    EXPECT_EQ(j->PageControl1->currentIndex(), 1);
    ASSERT_EQ(j->DBGridOP->rowCount(), 4);
    EXPECT_EQ(j->StatusBar1->textoPainel(2), QStringLiteral("Numero de OPs: 4"));
    EXPECT_EQ(j->ordemAtual(), o.a);

    // the order C, its second produced item: materials, cost items and lots follow the item
    j->DBGridOP->setCurrentCell(2, 0);
    EXPECT_EQ(j->ordemAtual(), o.c);
    EXPECT_EQ(j->MemoObs->toPlainText(), QStringLiteral("OBS DA ORDEM C"));
    ASSERT_EQ(j->DBGridOPI->rowCount(), 2);
    // Does not assume which item the grid shows first: it looks for BiscoitoCOP in row 0, and with
    // two rows 1 - linhaP2 is then the PaoCOP row.
    const int linhaP2 = j->DBGridOPI->item(0, 0)->text().toInt() == BiscoitoCOP ? 0 : 1;
    j->DBGridOPI->setCurrentCell(linhaP2, 0);
    EXPECT_EQ(j->itemAtual(), BiscoitoCOP);
    EXPECT_EQ(j->DBGrid1->rowCount(), 2);
    EXPECT_EQ(j->DBGrid2->rowCount(), 1);
    EXPECT_EQ(j->DBGrid2->item(0, 2)->text(), QStringLiteral("3,25"));
    // The lots grid holds the lots of the whole order and shows those of the selected item, hence
    // two rows with one visible. Counting rows alone would not notice a wrong item.
    EXPECT_EQ(j->DBGridNFILotes->rowCount(), 2);
    EXPECT_EQ(j->lotesVisiveis(), 1);
    j->DBGridOPI->setCurrentCell(1 - linhaP2, 0);
    EXPECT_EQ(j->itemAtual(), PaoCOP);
    EXPECT_EQ(j->DBGrid1->rowCount(), 1);
    EXPECT_EQ(j->DBGrid2->rowCount(), 0);
    EXPECT_EQ(j->lotesVisiveis(), 1);
    // The note belongs to the order, so moving between its items must not clear it.
    EXPECT_EQ(j->MemoObs->toPlainText(), QStringLiteral("OBS DA ORDEM C"));

    // a first day after the last lists nothing, and says so in the count
    j->CheckQData->setChecked(false);
    // The item filter is still set and the statuses still unchecked, so the inverted dates alone
    // empty the list. The search counts as done and returns true, and the item grid loses the rows
    // of the previous selection.
    j->Dti->setDate(QDate(2026, 1, 16));
    j->Dtf->setDate(QDate(2026, 1, 15));
    ASSERT_TRUE(j->ToolButton3Click());
    EXPECT_EQ(j->DBGridOP->rowCount(), 0);
    EXPECT_EQ(j->StatusBar1->textoPainel(2), QStringLiteral("Numero de OPs: 0"));
    EXPECT_EQ(j->DBGridOPI->rowCount(), 0);
    j->close();
}

TEST_F(ConsultaOPTest, DemonstracaoMostraTodosOsStatus)
{
    // a newcomer opens the query, asks for any date and finds the demo's cake orders in every status
    auto *j = new TFormConsultaOP;
    AtivarJanela(j);
    j->CheckQData->setChecked(true);
    j->EditOPICod->setText(QString::number(Bolo));
    ASSERT_TRUE(j->ToolButton3Click());
    QStringList status;
    for (int l = 0; l < j->DBGridOP->rowCount(); ++l) status << j->DBGridOP->item(l, 2)->text();
    // Duplicates are dropped and the rest sorted because several orders may share a status; the
    // comparison then demands exactly these four codes and no other.
    status.removeDuplicates();
    status.sort();
    EXPECT_EQ(status, (QStringList{QStringLiteral("AA"), QStringLiteral("EX"), QStringLiteral("PD"), QStringLiteral("SP")}));
    EXPECT_EQ(j->StatusBar1->textoPainel(2), QStringLiteral("Numero de OPs: ") + QString::number(j->DBGridOP->rowCount()));
    // the excluded order only when its line is checked
    j->clbOPSta->item(1)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(j->ToolButton3Click());
    for (int l = 0; l < j->DBGridOP->rowCount(); ++l) EXPECT_NE(j->DBGridOP->item(l, 2)->text(), QStringLiteral("EX"));
    j->close();
}

} // namespace
