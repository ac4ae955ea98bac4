// Tax rules by NCM, product, benefit and transfer: the rule list, the batch save in one
// transaction, and the row-by-row saves that no longer lose a rule when the insert fails.
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Excecao.h"
#include "framework/forms/FormAguarde.h"
#include "registers/products/fiscal/FormRegrasTributacao.h"
#include "registers/products/fiscal/FormTribBenef.h"
#include "registers/products/fiscal/FormTribEmpTransf.h"
#include "registers/products/fiscal/LookupsRegrasTributacao.h"
#include "framework/search/CriadorLookup.h"
#include "support/EscolhaPesquisa.h"

#include <QDialog>
#include <QLineEdit>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>

#include <QTableWidget>
#include <QToolButton>

namespace {

// NCM 96010000 with two products stocked by company 9601 (regime 1, SP, books SP and RJ) and
// company 9602 (regime 2, SP, book SP): three combinations regime x origin x destination.
class RegrasTributacaoTest : public CadastroTeste {
protected:
    // The base set-up runs before each test, but the rows and triggers below are created only once
    // per process and then shared by the tests. A test that counts rules therefore has to clear or
    // undo what it writes itself.
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Several inserts below have no "on conflict" clause and the triggers are made with a
        // plain "create trigger", so a second run would fail. The flag is set before the
        // statements run, so a failure halfway is not retried by the next test.
        static bool criado = false;
        if (criado) return;
        criado = true;
        // The order follows the references: city, company, then its price books, and product
        // before stock. Company 9601 gives 1/SP/RJ and 1/SP/SP, company 9602 gives 2/SP/SP. The
        // book state 'rj' is in lower case on purpose, because the tests expect to see it as 'RJ'.
        // The triggers make chosen inserts fail inside the database, on trib only for group 9608
        // to RJ, on tribbenef for group 9608 whatever the destination.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (9601, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into regtrib (regtribcod, regtribdes) values (1, 'SIMPLES'), (2, 'PRESUMIDO') on conflict do nothing",
                 "insert into par (parcod, pardes, parmuncod) values (9601, 'EMPRESA REGRAS 1', 9601), (9602, 'EMPRESA REGRAS 2', 9601) "
                 "on conflict do nothing",
                 "insert into emp (empparcod, empregtribcod) values (9601, 1), (9602, 2) on conflict do nothing",
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (9601, 'SP', 'SP', 9601), (9602, 'RJ', 'rj', 9601), (9603, 'SP', 'SP', 9602)",
                 "insert into ncm (ncmcod, ncmnum, ncmdes) values (nextval('ncm_codigo_seq'), '96010000', 'NCM DAS REGRAS')",
                 "insert into pro (procod, prodes, proncm) values (96011, 'PRODUTO REGRA A', '96010000'), (96012, 'PRODUTO REGRA B', '96010000')",
                 "insert into est (estempparcod, estprocod) values (9601, 96011), (9602, 96011), (9601, 96012)",
                 "insert into gt (gtcod, gtdes) values (9607, 'GRUPO SETE'), (9608, 'GRUPO OITO') on conflict do nothing",
                 // a failure on demand: group 9608 cannot go to RJ
                 "create or replace function f_teste_regra_recusada() returns trigger language plpgsql as $$ "
                 "begin raise exception 'destino recusado'; end $$",
                 "create trigger teste_regra_recusada before insert on trib for each row "
                 "when (new.tribgtcod = 9608 and new.tribufdest = 'RJ') execute function f_teste_regra_recusada()",
                 "create trigger teste_regra_recusada before insert on tribbenef for each row "
                 "when (new.tribbenefgtcod = 9608) execute function f_teste_regra_recusada()"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Counts the rules stored for the test NCM. The condition is appended to the SQL as it stands,
    // so callers pass a literal SQL expression; the default "true" counts them all.
    static int regras(const char *condicao = "true")
    {
        return Contar(QStringLiteral("select count(*) from trib where tribncm = '96010000' and ") + QString::fromLatin1(condicao));
    }
};

TEST_F(RegrasTributacaoTest, FiltrosLigamValoresENaoTexto)
{
    // The NCM text holds apostrophes, so pasting it into the statement would leave one in the SQL.
    // Their absence, with the text found whole among the values, shows it is bound. The values
    // come in the order group, NCM, destination, and "rj" is bound as "RJ".
    FiltroRegrasTributacao f;
    f.situacao = FiltroRegrasTributacao::Tributado;
    f.ncm = QStringLiteral("1' or '1'='1");
    f.grupo = 7;
    f.ufDestino = QStringLiteral("rj");
    const TFiltroSQL s = MontarFiltroRegras(TipoRegraTributacao::NCM, f);
    EXPECT_FALSE(s.sql.contains(u'\''));
    EXPECT_EQ(s.valores, (QVariantList{7, QStringLiteral("1' or '1'='1"), QStringLiteral("RJ")}));
    // "Não tributado" ignores the group
    f.situacao = FiltroRegrasTributacao::NaoTributado;
    // The filter still holds group 7, yet only the NCM and the destination are bound, which makes
    // two values instead of three. The missing group is expressed as a null test in the SQL.
    EXPECT_EQ(MontarFiltroRegras(TipoRegraTributacao::Produto, f).valores.size(), 2);
    EXPECT_TRUE(MontarFiltroRegras(TipoRegraTributacao::Produto, f).sql.contains(QStringLiteral("t.tribprogtcod is null")));
    // The three arguments become part of the SQL text itself, where a column name cannot be bound
    // as a value. An argument that carries a second statement must throw; plain alias.column names
    // pass and end up in the function call unchanged.
    EXPECT_THROW(ExpressaoGrupoTributacaoProduto(QStringLiteral("e.estempparcod"), QStringLiteral("p.procod; drop table pro"),
                                                 QStringLiteral("l.lpuf")),
                 Excecao);
    EXPECT_EQ(ExpressaoGrupoTributacaoProduto(QStringLiteral("e.estempparcod"), QStringLiteral("p.procod"), QStringLiteral("l.lpuf")),
              QStringLiteral("f_gt_produto(e.estempparcod, p.procod, l.lpuf)"));
}

// One window goes through three saves, and each stage starts from the rules the one before left in
// the table: three rules of group 9607, then two, then still two after the failed save.
TEST_F(RegrasTributacaoTest, JanelaPorNcmRepeteGravaApagaEDesfazFalha)
{
    // The counts below are exact, so the test starts with no rule for this NCM.
    ExecutarComando(QStringLiteral("delete from trib where tribncm = '96010000'"));
    auto *j = abrir<TFormTrib>();
    j->EditNCM->setText(QStringLiteral("96010000"));
    j->tbBuscar->click();
    ASSERT_EQ(j->GradeChaves->rowCount(), 1);
    ASSERT_EQ(j->GradeRegras->rowCount(), 3);
    // With rows sorted by regime, origin and destination, row 0 is 1/SP/RJ, row 1 is 1/SP/SP and
    // row 2 is 2/SP/SP. The later steps rely on row 0 being the one that goes to RJ.
    EXPECT_EQ(j->GradeRegras->item(0, 3)->text(), QStringLiteral("RJ"));   // regime, origin, destination
    EXPECT_FALSE(j->tbGravar->isEnabled());

    // group on one row, F7 over the others, "&Gravar": one rule per combination
    j->tbAlterar->click();
    ASSERT_TRUE(j->emEdicao());
    // Setting the text of a table item emits the grid's change signal, so this takes the same path
    // as a typed code. The description in column 5 is filled in response.
    j->GradeRegras->item(0, 4)->setText(QStringLiteral("9607"));
    EXPECT_EQ(j->GradeRegras->item(0, 5)->text(), QStringLiteral("GRUPO SETE"));
    j->GradeRegras->setCurrentCell(0, 4);
    // Answers are queued before the action that asks, because a modal question would otherwise
    // block inside the key press or click. F7 takes one answer; the save takes two, "Sim" to the
    // question and "OK" to the message after it.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->GradeRegras, Qt::Key_F7);
    // Row 2 belongs to the other regime, so the repeat is not limited to rows of the current row's
    // regime.
    EXPECT_EQ(j->GradeRegras->item(2, 4)->text(), QStringLiteral("9607"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_FALSE(j->emEdicao());
    EXPECT_EQ(regras("tribgtcod = 9607"), 3);
    EXPECT_EQ(regras("tribregtribcod = 1 and tribuforig = 'SP' and tribufdest = 'RJ'"), 1);

    // clearing a group deletes its rule and writes none
    j->tbAlterar->click();
    j->GradeRegras->item(0, 4)->setText(QString());
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    // Of the three rules only the one to RJ had its group cleared, so the two to SP remain.
    EXPECT_EQ(regras(), 2);
    EXPECT_EQ(regras("tribufdest = 'RJ'"), 0);

    // a failure rolls the whole save back; the window stays in edit with the typed values
    j->tbAlterar->click();
    // F7 copies 9608 to all three rows, but the trigger refuses it only for RJ. The two rows to SP
    // could be stored on their own, so finding none of them with 9608 and both old 9607 rules
    // still there shows that the save is undone as a whole.
    j->GradeRegras->item(0, 4)->setText(QStringLiteral("9608"));
    j->GradeRegras->setCurrentCell(0, 4);
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->GradeRegras, Qt::Key_F7);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    // The text raised by the trigger must reach the user in the last message shown.
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("destino recusado")));
    EXPECT_TRUE(j->emEdicao());
    EXPECT_EQ(j->GradeRegras->item(2, 4)->text(), QStringLiteral("9608"));
    EXPECT_EQ(regras("tribgtcod = 9607"), 2);
    EXPECT_EQ(regras("tribgtcod = 9608"), 0);
    j->close();
}

// The filters of the NCM and product windows: the product classification and the stock row's
// commission category and application narrow the list; "Qtde Produtos" counts every product of
// the NCM whatever the filters; the product list shows each product's NCM; the filter edits
// describe their codes; an unknown group in the grid opens the list.
TEST_F(RegrasTributacaoTest, FiltrosDaClassificacaoQuantidadeENcm)
{
    // The product receives only its category and subcategory. Its department and section can be
    // reached only through the chain category 9621, section 9621, department 9621, so those two
    // filters also test the joins. Commission category and application are set on the stock row of
    // company 9601 alone.
    for (const char *sql : {"insert into depp (deppcod, deppdes) values (9621, 'DEPTO REGRAS') on conflict do nothing",
                            "insert into secp (secpcod, secpdes, secpdeppcod) values (9621, 'SECAO REGRAS', 9621) on conflict do nothing",
                            "insert into cat (catcod, catsecpcod, catdes) values (9621, 9621, 'CATEG REGRAS') on conflict do nothing",
                            "insert into scat (scatcod, scatdes, scatcatcod) values (9621, 'SUBCAT REGRAS', 9621) on conflict do nothing",
                            "insert into ce (cecod, cedes) values (9621, 'COMISSAO REGRAS') on conflict do nothing",
                            "insert into app (appcod, appdes) values (9621, 'APLIC REGRAS') on conflict do nothing",
                            "update pro set procatcod = 9621, proscatcod = 9621 where procod = 96011",
                            "update est set estcecod = 9621, estappcod = 9621 where estprocod = 96011 and estempparcod = 9601"})
        ExecutarComando(QString::fromUtf8(sql));
    // The rule list has a row per combination, so the same product comes back several times. This
    // keeps the first occurrence of each key, in list order, so that the result can be compared
    // with a plain list of products.
    const auto produtos = [](const FiltroRegrasTributacao &f) {
        QStringList r;
        for (const RegraTributacao &x : CarregarRegrasTributacao(TipoRegraTributacao::Produto, f))
            if (!r.contains(x.chave)) r << x.chave;
        return r;
    };
    // Pointers to members let one loop run the same two checks on six integer fields of the
    // filter. The name is there only to tell which field failed.
    const struct {
        int FiltroRegrasTributacao::*campo;
        const char *nome;
    } filtros[] = {{&FiltroRegrasTributacao::departamento, "departamento"}, {&FiltroRegrasTributacao::secao, "secao"},
                   {&FiltroRegrasTributacao::categoria, "categoria"},       {&FiltroRegrasTributacao::subcategoria, "subcategoria"},
                   {&FiltroRegrasTributacao::catComissao, "catComissao"},   {&FiltroRegrasTributacao::aplicacao, "aplicacao"}};
    // A new filter per pass keeps the fields from adding up. Code 9621 must leave product 96011
    // alone, where an ignored field would let 96012 through as well; 9622 is not created here, so
    // it must leave nothing.
    for (const auto &c : filtros) {
        FiltroRegrasTributacao f;
        f.ncm = QStringLiteral("96010000");
        f.*c.campo = 9621;
        EXPECT_EQ(produtos(f), QStringList{QStringLiteral("96011")}) << c.nome;
        f.*c.campo = 9622;
        EXPECT_TRUE(produtos(f).isEmpty()) << c.nome;
    }
    FiltroRegrasTributacao f;
    f.produto = 96011;
    const QList<RegraTributacao> ncm = CarregarRegrasTributacao(TipoRegraTributacao::NCM, f);
    ASSERT_FALSE(ncm.isEmpty());
    EXPECT_EQ(ncm.first().quantidadeProdutos, 2);   // both products of the NCM, the filter notwithstanding

    auto *j = abrir<TFormTribPro>();
    // "Não tributado" takes the group filter and its list away; another situation gives them back
    j->EditGrupo->setText(QStringLiteral("9607"));
    j->rbNaoTributado->setChecked(true);
    EXPECT_TRUE(j->EditGrupo->text().isEmpty());
    EXPECT_FALSE(j->EditGrupo->isEnabled());
    EXPECT_FALSE(j->findChild<QToolButton *>(QStringLiteral("bbGrupo"))->isEnabled());
    j->rbTodos->setChecked(true);
    EXPECT_TRUE(j->findChild<QToolButton *>(QStringLiteral("bbGrupo"))->isEnabled());
    j->EditDepartamento->setText(QStringLiteral("9621"));
    // The lookup object is a child of its edit, so the test finds it there and runs the search
    // directly instead of depending on a focus change to start it.
    ASSERT_TRUE(j->EditDepartamento->findChild<TCriadorLookup *>()->Pesquisar(j->EditDepartamento));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditDepartamentoDes"))->text(), QStringLiteral("DEPTO REGRAS"));
    j->EditUFDestino->setText(QStringLiteral("rj"));
    ASSERT_TRUE(j->EditUFDestino->findChild<TCriadorLookup *>()->Pesquisar(j->EditUFDestino));
    EXPECT_FALSE(j->findChild<QLineEdit *>(QStringLiteral("EditUFDestinoDes"))->text().isEmpty());
    j->EditUFDestino->clear();
    j->tbBuscar->click();
    // The department filter is still 9621, which only product 96011 satisfies, so one key is
    // listed. The destination was cleared before the search so that it does not narrow the rows.
    ASSERT_EQ(j->GradeChaves->rowCount(), 1);
    EXPECT_EQ(j->GradeChaves->horizontalHeaderItem(2)->text(), QStringLiteral("NCM"));
    EXPECT_EQ(j->GradeChaves->item(0, 2)->text(), QStringLiteral("96010000"));
    // an unknown group opens the list: given up, the row keeps its group; chosen, it takes it
    j->tbAlterar->click();
    ASSERT_TRUE(j->emEdicao());
    // The group held before the wrong code is typed, empty or not, is what the cell must show
    // again once the list is given up.
    const QString antes = j->GradeRegras->item(0, 4)->text();
    // The queued function receives the dialog when it opens and rejects it, as if the user had
    // cancelled. Group 9699 is not created by these tests, which is why the list opens at all.
    resp.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
    j->GradeRegras->item(0, 4)->setText(QStringLiteral("9699"));
    EXPECT_EQ(j->GradeRegras->item(0, 4)->text(), antes);
    resp.responderCom(EscolherNaLista(QStringLiteral("9608"), 0));
    j->GradeRegras->item(0, 4)->setText(QStringLiteral("9699"));
    EXPECT_EQ(j->GradeRegras->item(0, 4)->text(), QStringLiteral("9608"));
    EXPECT_EQ(j->GradeRegras->item(0, 5)->text(), QStringLiteral("GRUPO OITO"));
    resp.responderCom(EscolherNaLista(QStringLiteral("9607"), 0));
    j->GradeRegras->setCurrentCell(0, 4);
    // sendEvent handles the key before it returns, so the list has been opened, answered and
    // closed by the time the cell is checked. The answer must already be queued.
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(j->GradeRegras, &espaco);
    EXPECT_EQ(j->GradeRegras->item(0, 4)->text(), QStringLiteral("9607"));
    // An answer left in the queue would mean that a list expected above never opened.
    EXPECT_EQ(resp.pendentes(), 0);
    // Enter goes to the group of the row, then to the next row's
    j->GradeRegras->setCurrentCell(0, 1);
    // The first Enter starts in column 1 and only moves to the group column of the same row; the
    // second, already on the group column, goes down a row. The same event object can be sent
    // twice because sendEvent does not take ownership.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(j->GradeRegras, &enter);
    EXPECT_EQ(j->GradeRegras->currentColumn(), 4);
    EXPECT_EQ(j->GradeRegras->currentRow(), 0);
    if (j->GradeRegras->rowCount() > 1) {
        QCoreApplication::sendEvent(j->GradeRegras, &enter);
        EXPECT_EQ(j->GradeRegras->currentRow(), 1);
    }
    // Ctrl+F7 repeats the group over every listed product, the wait box closed afterwards
    j->GradeRegras->setCurrentCell(0, 4);
    resp.responder(QStringLiteral("Sim"));
    QKeyEvent ctrlF7(QEvent::KeyPress, Qt::Key_F7, Qt::ControlModifier);
    QCoreApplication::sendEvent(j->GradeRegras, &ctrlF7);
    // The global pointer to the wait box must be null again; a box left behind would stay over the
    // window.
    EXPECT_EQ(FormAguarde, nullptr);
    // The rules are read from the window's own list, since nothing has been saved at this point.
    // Row 0 held 9607 from the space key step, so that is the group repeated.
    for (const RegraTributacao &r : j->regras()) EXPECT_EQ(r.gtcod, 9607) << r.chave.toStdString() << ' ' << r.ufDest.toStdString();
    // Leaving the edit with Escape asks for confirmation first. The save button is never clicked
    // in this test.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->emEdicao());
    j->close();

    auto *n = abrir<TFormTrib>();
    n->EditProduto->setText(QStringLiteral("96011"));
    n->tbBuscar->click();
    ASSERT_EQ(n->GradeChaves->rowCount(), 1);
    EXPECT_EQ(n->GradeChaves->horizontalHeaderItem(2)->text(), QStringLiteral("Qtde Produtos"));
    EXPECT_EQ(n->GradeChaves->item(0, 2)->text(), QStringLiteral("2"));
    n->close();
}

// Works on a list in memory, without window or rule table. Rows 0 to 2 share key A and row 3 has
// key B, which lets the test tell a repeat within one key from a repeat over all of them.
TEST_F(RegrasTributacaoTest, RepeticaoSoNosNaoInformadosEPorTodasAsChaves)
{
    QList<RegraTributacao> r;
    for (const char *chave : {"A", "A", "A", "B"}) {
        RegraTributacao x;
        x.chave = QString::fromLatin1(chave);
        r << x;
    }
    DefinirGrupoRegra(r[1], 5, QStringLiteral("CINCO"));
    // The mark is taken off so that finding it set at the end can only come from the repeat.
    r[1].alterado = false;          // as loaded
    DefinirGrupoRegra(r[0], 7, QStringLiteral("SETE"));
    // The result is the number of rows changed. Row 1 keeps its 5, row 2 takes 7 and row 3 has
    // another key, so the count is 1.
    EXPECT_EQ(RepetirGrupoRegras(r, 0, true), 1);            // F8: the row with a rule stays
    EXPECT_EQ(r[1].gtcod, 5);
    EXPECT_EQ(r[2].gtcod, 7);
    EXPECT_EQ(r[3].gtcod, 0);                                 // another key
    // Row 1 goes from 5 to 7 and row 3 from 0 to 7. Row 2 already holds 7 and is not counted,
    // hence 2 and not 3.
    EXPECT_EQ(RepetirGrupoRegras(r, 0, false, true), 2);     // Ctrl+F7: every key, overwriting
    EXPECT_EQ(r[1].gtcod, 7);
    EXPECT_TRUE(r[1].alterado && r[3].alterado && r[3].presente);
}

TEST_F(RegrasTributacaoTest, BeneficioETransferenciaGravamNumaTransacao)
{
    // One state is given as "sp", while the query below looks for 'SP': the save must store it in
    // capitals.
    RegraBeneficio b{1, QStringLiteral("sp"), QStringLiteral("SP"), 3, 96011, 9607};
    GravarRegraBeneficio(b);
    EXPECT_EQ(Contar(QStringLiteral("select tribbenefgtcod from tribbenef where tribbenefprocod = 96011 and tribbenefuforig = 'SP'")), 9607);
    // a failed insert no longer loses the rule that was there
    b.gtcod = 9608;
    // The trigger refuses group 9608, so the insert throws. The old 9607 is still found only if
    // replacing it and writing the new rule succeed or fail together.
    EXPECT_THROW(GravarRegraBeneficio(b), std::exception);
    EXPECT_EQ(Contar(QStringLiteral("select tribbenefgtcod from tribbenef where tribbenefprocod = 96011")), 9607);
    // Group 0 stands for no rule: the save removes the stored row and inserts nothing.
    b.gtcod = 0;
    GravarRegraBeneficio(b);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribbenef where tribbenefprocod = 96011")), 0);

    // only an alternative operation is stored; none deletes the rule
    GravarRegraTransferencia({9601, 9602, 0, 55, 0});
    // The main operation given as 0 has to be stored as null, not as zero, while 55 goes to the
    // alternative column. The query also checks the action text, accents included.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribtransf where tribtransforigempparcod = 9601 and tribtransfdestempparcod = 9602 "
                                    "and tribtransfprincopnfcod is null and tribtransfalternopnfcod = 55 "
                                    "and tribtransfacao = 'INSERINDO TRIBUTAÇÃO DE TRANSFERENCIA ENTRE FILIAIS'")),
              1);
    GravarRegraTransferencia({9601, 9602, 0, 0, 0});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribtransf where tribtransforigempparcod = 9601")), 0);
}

TEST_F(RegrasTributacaoTest, JanelaDeTransferenciaGravaCadaLinhaEAceitaSoOperacoesDaOrigem)
{
    // Both operations are linked to company 9601, both are active and both have the same nature,
    // so 96072 can only be refused for its type, VE instead of TF. The update makes 9602 a branch
    // of 9601, which the grid shows as "FILIAL".
    for (const char *sql : {"update emp set empmatrizempparcod = 9601 where empparcod = 9602",
                            "insert into opnf (opnfcod, opnfdes, opnfsit, opnfnat, opnftopnfcod) values "
                            "(96071, 'TRANSFERENCIA', 'A', 'S', 'TF'), (96072, 'VENDA', 'A', 'S', 'VE') on conflict do nothing",
                            "insert into eol (eolempparcod, eolopnfcod) values (9601, 96071), (9601, 96072) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    auto *j = abrir<TFormTribEmpTransf>();
    // Rows are found by company code, so the test does not depend on their order or on which other
    // companies exist.
    int origem = -1;
    for (int l = 0; l < j->GradeOrigem->rowCount(); ++l)
        if (j->GradeOrigem->item(l, 0)->text() == QStringLiteral("9601")) origem = l;
    ASSERT_GE(origem, 0);
    // The origin is selected before the destination grid is read, because the rules edited there
    // belong to the selected origin.
    j->GradeOrigem->setCurrentCell(origem, 0);
    int destino = -1;
    for (int l = 0; l < j->GradeDestino->rowCount(); ++l)
        if (j->GradeDestino->item(l, 0)->text() == QStringLiteral("9602")) destino = l;
    ASSERT_GE(destino, 0);
    EXPECT_EQ(j->GradeDestino->item(destino, 2)->text(), QStringLiteral("FILIAL"));

    // an operation of another type is refused and nothing is written
    resp.responder(QStringLiteral("OK"));
    j->GradeDestino->item(destino, 5)->setText(QStringLiteral("96072"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribtransf where tribtransforigempparcod = 9601")), 0);
    // only the alternative operation: stored at once, the row drawn as without its main one
    j->GradeDestino->item(destino, 5)->setText(QStringLiteral("96071"));
    // There is no save button in this flow: changing the cell writes the rule, so the table is
    // queried straight after it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribtransf where tribtransforigempparcod = 9601 and tribtransfdestempparcod = 9602 "
                                    "and tribtransfalternopnfcod = 96071 and tribtransfprincopnfcod is null")),
              1);
    EXPECT_EQ(j->GradeDestino->item(destino, 6)->text(), QStringLiteral("TRANSFERENCIA"));
    EXPECT_EQ(j->GradeDestino->item(destino, 0)->foreground().color(), QColor(Qt::red));
    // clearing it deletes the rule
    j->GradeDestino->item(destino, 5)->setText(QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribtransf where tribtransforigempparcod = 9601")), 0);
    j->close();
}

// The benefit window: only the pages of regimes some company has; a group typed writes one
// rule, cleared deletes it; F8 repeats the group over the page's rows without a rule.
TEST_F(RegrasTributacaoTest, JanelaDeBeneficioGravaCadaLinhaPorRegime)
{
    ExecutarComando(QStringLiteral("insert into benef (benefcod, benefdes) values (9611, 'BENEF A'), (9612, 'BENEF B') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (9609, 'GRUPO NOVE') on conflict do nothing"));
    auto *j = abrir<TFormTribBenef>();
    EXPECT_TRUE(j->PaginasRegime->isTabVisible(0));
    EXPECT_TRUE(j->PaginasRegime->isTabVisible(1));
    // Page index is regime minus one. The fixture supplies companies of regimes 1 and 2 but says
    // nothing of regime 3, so the third page is compared with what the table holds.
    EXPECT_EQ(j->PaginasRegime->isTabVisible(2), ExisteRegistro(QStringLiteral("select 1 from emp where empregtribcod = 3")));
    EXPECT_EQ(j->RegimeAtual(), 1);
    int produto = -1;
    for (int l = 0; l < j->GradeProdutos->rowCount(); ++l)
        if (j->GradeProdutos->item(l, 0)->text() == QStringLiteral("96011")) produto = l;
    ASSERT_GE(produto, 0);
    j->GradeProdutos->setCurrentCell(produto, 0);
    // Finds the grid row of regime 1 with the given destination and benefit, or -1. Column 0 is
    // checked too, so a row of another regime with the same destination and benefit is not taken.
    const auto linha = [&](const char *destino, int benef) {
        for (int l = 0; l < j->GradeRegras->rowCount(); ++l)
            if (j->GradeRegras->item(l, 0)->text() == QStringLiteral("1") && j->GradeRegras->item(l, 3)->text() == QLatin1String(destino)
                && j->GradeRegras->item(l, 4)->text().toInt() == benef)
                return l;
        return -1;
    };
    // Hides the fixture's counter of the same name. It returns the product's rules as one sorted
    // text, such as "1SP9611:9607" for regime 1, destination SP, benefit 9611 and group 9607, so a
    // single comparison also catches an extra rule. Without rules string_agg gives null, which
    // coalesce turns into an empty text.
    const auto regras = [] { return ValorTexto(SelecionarValor(QStringLiteral(
        "select coalesce(string_agg(tribbenefregtribcod || tribbenefufdest || tribbenefbenefcod || ':' || tribbenefgtcod, ',' "
        "order by tribbenefregtribcod, tribbenefufdest, tribbenefbenefcod), '') from tribbenef where tribbenefprocod = 96011"))); };
    const int a = linha("SP", 9611), b = linha("RJ", 9611), c = linha("SP", 9612);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    EXPECT_FALSE(j->GradeRegras->isRowHidden(a));
    // Red marks a row that has no rule yet.
    EXPECT_EQ(j->GradeRegras->item(a, 0)->foreground().color(), QColor(Qt::red));
    // a group typed: one rule; cleared: none
    j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo)->setText(QStringLiteral("9607"));
    EXPECT_EQ(regras(), QStringLiteral("1SP9611:9607"));
    EXPECT_EQ(j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo + 1)->text(), QStringLiteral("GRUPO SETE"));
    j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo)->setText(QString());
    EXPECT_EQ(regras(), QString());
    // an unknown group opens the list: given up, nothing is written; chosen, the chosen one is
    resp.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
    j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo)->setText(QStringLiteral("9699"));
    EXPECT_EQ(regras(), QString());
    EXPECT_EQ(resp.pendentes(), 0);
    resp.responderCom(EscolherNaLista(QStringLiteral("9609"), 0));
    j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo)->setText(QStringLiteral("9699"));
    EXPECT_EQ(regras(), QStringLiteral("1SP9611:9609"));
    EXPECT_EQ(j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo + 1)->text(), QStringLiteral("GRUPO NOVE"));
    // a space on the group column lists too
    resp.responderCom(EscolherNaLista(QStringLiteral("9607"), 0));
    j->GradeRegras->setCurrentCell(a, TFormTribBenef::ColunaGrupo);
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(j->GradeRegras, &espaco);
    EXPECT_EQ(regras(), QStringLiteral("1SP9611:9607"));
    j->GradeRegras->item(a, TFormTribBenef::ColunaGrupo)->setText(QString());
    EXPECT_EQ(regras(), QString());
    EXPECT_EQ(resp.pendentes(), 0);

    // F8 fills only the page's rows without a rule
    const int a2 = linha("SP", 9611), b2 = linha("RJ", 9611);
    j->GradeRegras->item(b2, TFormTribBenef::ColunaGrupo)->setText(QStringLiteral("9609"));
    j->GradeRegras->item(a2, TFormTribBenef::ColunaGrupo)->setText(QStringLiteral("9607"));
    j->GradeRegras->setCurrentCell(a2, TFormTribBenef::ColunaGrupo);
    resp.responder(QStringLiteral("Sim"));
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QCoreApplication::sendEvent(j->GradeRegras, &f8);
    // SP/9611 is the source with 9607 and RJ/9611 keeps its 9609; the two rows of benefit 9612 had
    // no rule and take 9607. The codes all begin with 1, so the other regime's page was left
    // alone.
    EXPECT_EQ(regras(), QStringLiteral("1RJ9611:9609,1RJ9612:9607,1SP9611:9607,1SP9612:9607"));
    (void)b;
    (void)c;
    j->close();
}

} // namespace
