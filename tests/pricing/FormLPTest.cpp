// Price books through their window: a new book, a derived book that takes its base book's
// prices in its own save, links that would loop refused with their path (also when two
// workstations save crossing links at once), and a deleted book that takes its prices along.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/crud/PainelCadastro.h"
#include "pricing/registers/FormLP.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <atomic>
#include <thread>

namespace {

// Exercises the price book window end to end: helpers seed books with SQL, the tests edit them
// through the widgets, and the tables are read back. livro() creates a book, alterarBase() opens
// one in edit with a new base typed but not saved, and oferecerColuna() ticks its columns. Saving
// a book with a base also copies prices, so the tests check the link and the preco rows together.
// One test leaves the window out and runs two database sessions against f_lp_verificar_vinculo to
// check crossing links.
class FormLPTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Shared fixtures: products 97801 and 97802 carry the prices, and column 97900 is the one
        // livro() offers. Rows that already exist are kept.
        for (const char *c : {"insert into par (parcod, pardes) values (9781, 'EMPRESA DOS LIVROS') on conflict do nothing",
                              "insert into emp (empparcod) values (9781) on conflict do nothing",
                              "insert into uf (ufsigla, ufdes) values ('SP', 'SAO PAULO') on conflict do nothing",
                              "insert into pro (procod, prodes, proncm, proref) values (97801, 'ARROZ', '10063021', 'R-97801'), "
                              "(97802, 'FEIJAO', '07133319', 'R-97802') on conflict do nothing",
                              "insert into clp (clpcod, clpdes, clpqtdedias) values (97900, 'A VISTA DOS LIVROS', 0) on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(c));
    }
    // A book with its fixture column offered (a book is never saved without a column).
    static void livro(int codigo, int base = 0, bool comColuna = true)
    {
        // A base of 0 is stored as null, meaning no base book. The description is built from the
        // code, so 97909 becomes LIVRO 97909, the text the lookup is later expected to show.
        ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lplpcod) values (:0, :1, 'SP', 9781, :2)"),
                        {codigo, QStringLiteral("LIVRO %1").arg(codigo), base > 0 ? QVariant(base) : QVariant()});
        if (comColuna) ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod) values (:0, 97900)"), codigo);
    }
    // Finds the row by the column code in cell 1, because the position in the grid depends on
    // which other columns exist. Returns -1 when the code is not listed.
    static int linhaColuna(TFormLP *j, int coluna)
    {
        for (int i = 0; i < j->GradeColunas->rowCount(); ++i)
            if (j->GradeColunas->item(i, 1)->text().toInt() == coluna) return i;
        return -1;
    }
    // The user clicks the column's row and ticks or unticks "Oferece" with the space bar.
    static void oferecerColuna(TFormLP *j, int coluna, bool oferece)
    {
        const int linha = linhaColuna(j, coluna);
        // A failed ASSERT leaves this helper only, and the calling test carries on. A missing
        // column is therefore reported here but does not stop the test.
        ASSERT_GE(linha, 0) << coluna;
        QTableWidgetItem *item = j->GradeColunas->item(linha, 0);
        // Space toggles the box, so pressing it on a row already in the wanted state would undo
        // that state.
        if ((item->checkState() == Qt::Checked) == oferece) return;
        // The click lands on cell 2 and two Left keys lead to cell 0, so the mouse itself never
        // touches the check box.
        const QRect celula = j->GradeColunas->visualItemRect(j->GradeColunas->item(linha, 2));
        QTest::mouseClick(j->GradeColunas->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::keyClick(j->GradeColunas, Qt::Key_Left);
        QTest::keyClick(j->GradeColunas, Qt::Key_Left);
        ASSERT_EQ(j->GradeColunas->currentColumn(), 0);
        QTest::keyClick(j->GradeColunas, Qt::Key_Space);
        ASSERT_EQ(item->checkState() == Qt::Checked, oferece) << coluna;
    }
    // Null is read as 0, the same value livro() takes for a book without a base.
    static int base(int livro) { return Contar(QStringLiteral("select coalesce(lplpcod, 0) from lp where lpcod = :0"), livro); }
    // Leaves the book in edit with nothing saved, and the caller clicks tbGravar. The focus ends
    // on DBEdit4: that takes it out of the lookup, whose description the tests then read, and lets
    // callers type the percentage there without setting the focus again.
    void alterarBase(TFormLP *j, int livro, const QString &novaBase)
    {
        Reativar(j);   // after a save's wait box
        MostrarRegistro(j, livro);
        Clicar(j, "tbAlterar");
        j->LivroBase.codigo->setFocus();
        j->LivroBase.codigo->selectAll();
        Digitar(j->LivroBase.codigo, novaBase);
        j->DBEdit4->setFocus();
    }
};

TEST_F(FormLPTest, LivroNovoELivroDerivado)
{
    QPointer<TFormLP> j = abrir<TFormLP>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Manutenção do Livro de Preço"));
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->focusWidget(), j->DBEdit1);
    Digitar(j->DBEdit1, QStringLiteral("livro sp"));
    j->UF.codigo->setFocus();
    Digitar(j->UF.codigo, QStringLiteral("SP"));
    j->Empresa.codigo->setFocus();
    Digitar(j->Empresa.codigo, QStringLiteral("9781"));
    // Moves the focus out of the company lookup before both descriptions are read.
    j->DBEdit2->setFocus();
    EXPECT_EQ(j->UF.descricoes[0]->text(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(j->Empresa.descricoes[0]->text(), QStringLiteral("EMPRESA DOS LIVROS"));
    j->DBEdit2->selectAll();
    // The letter is dropped and the comma is the decimal mark, so 1a,5 is stored as 1.5 in
    // lppercfrete.
    Digitar(j->DBEdit2, QStringLiteral("1a,5"));
    // A book needs at least one column to be saved, so without this tick the save below would stop
    // with a warning.
    oferecerColuna(j, 97900, true);
    j->DBEdit1->setFocus();
    Clicar(j, "tbGravar");
    ASSERT_EQ(resp.textos().size(), 0) << resp.ultimoTexto().toStdString();
    const int novo = j->dataSet()->campo(QStringLiteral("lpcod")).inteiro();
    EXPECT_EQ(novo, Contar(QStringLiteral("select currval('lp_lpcod_seq')")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from lp where lpcod = :0 and lpdes = 'LIVRO SP' and lpuf = 'SP' and lpempparcod = 9781 "
                                    "and lppercfrete = 1.5 and lplpcod is null"),
                     novo),
              1);

    // book 97907 on base 97909 with 10 % and the base's ideal margin
    livro(97909);
    livro(97907);
    // The base has both products and the derived book only 97802. The copy must therefore create a
    // row for 97801 and change the existing one for 97802, whose margin 7 and discount 8 differ
    // from the base's.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual, precomargideal, precopercdesc) "
                                   "values (97909, 97801, 11, 10, 25, 3), (97909, 97802, 22.5, 20, 30, 4), (97907, 97802, 1, 1, 7, 8)"));
    alterarBase(j, 97907, QStringLiteral("97909"));
    EXPECT_EQ(j->LivroBase.descricoes[0]->text(), QStringLiteral("LIVRO 97909"));
    j->DBEdit4->selectAll();
    Digitar(j->DBEdit4, QStringLiteral("10"));
    // Makes the book take the base's ideal margin, so product 97802 goes from 7 to 30.
    j->DBCheckMargem->click();
    Clicar(j, "tbGravar");
    EXPECT_EQ(base(97907), 97909);
    // The row created by the copy names the copy as its action and carries neither user nor time.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod = 97907 and precoprocod = 97801 "
                                    "and acao = 'PRECIFICAÇÃO - CÓPIA DE LIVRO' and precoaltusuparcod is null and precoalthorario is null")),
              1);
    // Prices are the base's raised by 10 %: 11 gives 12.1 and 10 gives 11; 22.5 gives 24.75 and 20
    // gives 22. Margins are taken unchanged. The base's discount of 3 is not copied, so the new
    // row for 97801 has 0.
    const struct {
        int produto;
        const char *futuro, *atual, *margem, *desconto;
    } esperados[] = {
        {97801, "12.1", "11", "25", "0"},
        {97802, "24.75", "22", "30", "8"},   // its own discount kept: the book does not take it
    };
    for (const auto &e : esperados) {
        const QVariantList v = SelecionarValor(QStringLiteral("select precovlvendafuturo, precovlvendaatual, precomargideal, precopercdesc "
                                                              "from preco where precolpcod = 97907 and precoprocod = :0"),
                                               e.produto)
                                   .toList();
        // Stops before the indexing below when the row is missing and fewer than four values come
        // back.
        ASSERT_EQ(v.size(), 4);
        // Compared as decimals, so trailing zeros in the stored value make no difference.
        EXPECT_EQ(ValorDecimal(v[0]), Decimal::deTexto(QString::fromLatin1(e.futuro))) << e.produto;
        EXPECT_EQ(ValorDecimal(v[1]), Decimal::deTexto(QString::fromLatin1(e.atual))) << e.produto;
        EXPECT_EQ(ValorDecimal(v[2]), Decimal::deTexto(QString::fromLatin1(e.margem))) << e.produto;
        EXPECT_EQ(ValorDecimal(v[3]), Decimal::deTexto(QString::fromLatin1(e.desconto))) << e.produto;
    }
    delete j;
}

TEST_F(FormLPTest, VinculoQueGerariaLoopERecusado)
{
    livro(97919);
    livro(97917, 97919);
    livro(97915);
    // Gives the intended base a price, so that a copy made in spite of the refusal would leave a
    // row for 97919 and fail the count at the end.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (97917, 97801, 5)"));
    QPointer<TFormLP> j = abrir<TFormLP>();
    // The path starts at the edited book, follows the new link and then the stored ones until a
    // book repeats. 97919 on 97917 closes because 97917 already has 97919 as its base; 97915 on
    // itself closes at once.
    const struct {
        int livro;
        const char *base, *caminho;
    } casos[] = {
        {97919, "97917", "O vínculo geraria um loop entre livros: 97919 → 97917 → 97919"},
        {97915, "97915", "O vínculo geraria um loop entre livros: 97915 → 97915"},
    };
    // the lookup does not describe the book itself
    for (const auto &c : casos) {
        SCOPED_TRACE(c.livro);
        alterarBase(j, c.livro, QString::fromLatin1(c.base));
        // Only the book's own code stays without a description. 97917 is described normally, so
        // the longer loop comes to light at the save and not in the lookup.
        EXPECT_EQ(j->LivroBase.descricoes[0]->text().isEmpty(), c.livro == 97915);
        resp.limpar();
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        ASSERT_EQ(resp.textos().size(), 1);
        EXPECT_TRUE(resp.textos()[0].endsWith(QString::fromUtf8(c.caminho))) << resp.textos()[0].toStdString();
        EXPECT_TRUE(j->dataSet()->editando());
        EXPECT_EQ(base(c.livro), 0) << "nothing written";
        // Answers the question raised by Escape, which drops the refused edit so that the next
        // case starts in browse.
        resp.responder(QStringLiteral("Sim"));
        QTest::keyClick(j, Qt::Key_Escape);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod in (97919, 97915)")), 0);
    EXPECT_EQ(base(97917), 97919);
    delete j;
}

// Two workstations save 97911 on 97912 and 97912 on 97911 at the same moment: one commits.
TEST_F(FormLPTest, VinculosCruzadosAoMesmoTempo)
{
    livro(97911);
    livro(97912);
    std::atomic<int> pidPrincipal{0};
    std::atomic<bool> segurando{false};
    // The second workstation needs its own connection, because both transactions have to be open
    // at the same time. The lambda uses the test's locals by reference, so the thread must be
    // joined before they go out of scope.
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        b->iniciarTransacao();
        TConsulta liga(QStringLiteral("update lp set lplpcod = 97912 where lpcod = 97911"), b.get());
        liga.executar();
        TConsulta verifica(QStringLiteral("select f_lp_verificar_vinculo(97911)"), b.get());
        verifica.abrir();
        // Set only after the link is written and checked but still uncommitted, so the main
        // session starts its crossing link while this one is pending.
        segurando = true;
        BancoTeste::aguardarBloqueio(pidPrincipal);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Publishes the main connection's backend pid, which the other thread passes to
    // aguardarBloqueio before it commits.
    pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    QString erro;
    TBancoDados *banco = BancoTeste::principal();
    banco->iniciarTransacao();
    try {
        ExecutarComando(QStringLiteral("update lp set lplpcod = 97911 where lpcod = 97912"));
        // The main session's check has to take the other session's link into account. With 97911
        // already on 97912, the new link gives 97912 → 97911 → 97912 and the function raises an
        // error.
        ExecutarComando(QStringLiteral("select f_lp_verificar_vinculo(97912)"));
        banco->confirmarTransacao();
    } catch (const ErroBanco &e) {
        erro = e.mensagem();
        // PostgreSQL rejects further statements in a failed transaction, so the rollback is needed
        // before base() can query this connection again. It also takes back the link written
        // above.
        banco->cancelarTransacao();
    }
    // After the join the other session has finished its commit, so the checks below read the final
    // state.
    outra.join();
    EXPECT_TRUE(erro.contains(QStringLiteral("O vínculo geraria um loop entre livros: 97912 → 97911 → 97912"))) << erro.toStdString();
    // Exactly one link survives: the one written first stays and the later one is gone.
    EXPECT_EQ(base(97911), 97912);
    EXPECT_EQ(base(97912), 0);
}

TEST_F(FormLPTest, ExclusaoDoLivro)
{
    livro(97921);
    livro(97922);
    livro(97923);
    livro(97924, 97925);
    livro(97925);
    // Book 97921 is used by both a locality and a customer, and its expected message names the
    // localities, so that use must be reported first. Book 97922 is used by a customer only, and
    // 97925 only as the base of 97924.
    for (const char *c : {"insert into loc (loccod, locdes, loclpcod) values (97921, 'LOCAL DO LIVRO', 97921) on conflict do nothing",
                          "insert into par (parcod, pardes) values (97921, 'CLIENTE DO LIVRO') on conflict do nothing",
                          "insert into cli (cliparcod, clilpcod) values (97921, 97921) on conflict do nothing",
                          "insert into par (parcod, pardes) values (97922, 'OUTRO CLIENTE') on conflict do nothing",
                          "insert into cli (cliparcod, clilpcod) values (97922, 97922) on conflict do nothing",
                          "insert into clp (clpcod, clpdes, clpqtdedias) values (97921, 'A VISTA', 0) on conflict do nothing",
                          "insert into lpclp (lpclplpcod, lpclpclpcod) values (97923, 97921)",
                          "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (97923, 97801, 9), (97923, 97802, 8)"})
        ExecutarComando(QString::fromLatin1(c));
    QPointer<TFormLP> j = abrir<TFormLP>();
    const std::pair<int, const char *> recusas[] = {
        {97921, "Exclusão Rejeitada. Livro de Preços está sendo utilizado em Localidades!"},
        {97922, "Exclusão Rejeitada. Livro de Preços está sendo utilizado em Clientes!"},
        {97925, "Exclusão Rejeitada. Livro de Preços é o Livro Base de outro Livro de Preços!"},
    };
    for (const auto &[livroUsado, mensagem] : recusas) {
        SCOPED_TRACE(livroUsado);
        MostrarRegistro(j, livroUsado);
        ExcluirRecusado(resp, j, QStringLiteral("Livro de Preço"), QString::fromUtf8(mensagem));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from lp where lpcod = :0"), livroUsado), 1);
    }
    // Book 97923 has two prices and two columns, 97900 from livro() and 97921. None of these count
    // as a use that blocks the deletion; they have to disappear with the book.
    MostrarRegistro(j, 97923);
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from lp where lpcod = 97923")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod = 97923")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from lpclp where lpclplpcod = 97923")), 0);
    delete j;
}

TEST_F(FormLPTest, ColunasGravadasComOLivro)
{
    // Created without the fixture column, so the -3 % row inserted below is the book's only column
    // and the final count can be exactly 1.
    livro(97931, 0, false);
    // The 28 day column is inserted before the 0 day one, so the grid order checked below cannot
    // simply be the order of insertion.
    ExecutarComando(QStringLiteral("insert into clp (clpcod, clpdes, clpqtdedias) values (97932, 'PRAZO 28 LIVRO', 28), "
                                   "(97931, 'A VISTA LIVRO', 0) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (97931, 97931, -3)"));
    QPointer<TFormLP> j = abrir<TFormLP>();
    MostrarRegistro(j, 97931);
    auto linha = [&](int coluna) {
        for (int i = 0; i < j->GradeColunas->rowCount(); ++i)
            if (j->GradeColunas->item(i, 1)->text().toInt() == coluna) return i;
        return -1;
    };
    const int vista = linha(97931), prazo = linha(97932);
    ASSERT_GE(vista, 0);
    // Being greater than a row that was found also proves that prazo itself was found and is not
    // -1.
    ASSERT_GT(prazo, vista) << "in day-count order";
    EXPECT_EQ(j->GradeColunas->item(vista, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(j->GradeColunas->item(vista, 4)->text(), QStringLiteral("-3,00"));
    EXPECT_EQ(j->GradeColunas->item(prazo, 0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(j->GradeColunas->item(prazo, 4)->flags() & Qt::ItemIsEditable) << "only while the book is edited";

    Clicar(j, "tbAlterar");
    // The row numbers were taken in browse and are used again here, so they stay right only while
    // entering edit keeps the grid's order.
    EXPECT_TRUE(j->GradeColunas->item(prazo, 4)->flags() & Qt::ItemIsEditable);
    // One save has to add a column, store its values and remove another. Cell 4 ends up in
    // lpclpperc, where 2,5 becomes 2.5, and cell 7 in lpclpprorrog.
    j->GradeColunas->item(prazo, 0)->setCheckState(Qt::Checked);
    j->GradeColunas->item(prazo, 4)->setText(QStringLiteral("2,5"));
    j->GradeColunas->item(prazo, 7)->setText(QStringLiteral("5"));
    j->GradeColunas->item(vista, 0)->setCheckState(Qt::Unchecked);
    Clicar(j, "tbGravar");
    // The total of 1 shows that the unticked column was removed, and the next query shows that the
    // remaining row is the new one with its values.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from lpclp where lpclplpcod = 97931")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from lpclp where lpclplpcod = 97931 and lpclpclpcod = 97932 and lpclpperc = 2.5 "
                                    "and lpclpprorrog = 5")),
              1);
    delete j;
}

// The base book's prices cannot be taken (a raised price overflows): the book keeps its
// former base, and the message is shown.
TEST_F(FormLPTest, FalhaAoCopiarOLivroBaseNaoGravaOLivro)
{
    livro(97941);
    livro(97942);
    // The seeded price still fits its column. Raised by 10 % it becomes 109999999998.9, one
    // integer digit more, and the copy fails.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (97941, 97801, 99999999999)"));
    QPointer<TFormLP> j = abrir<TFormLP>();
    alterarBase(j, 97942, QStringLiteral("97941"));
    j->DBEdit4->selectAll();
    Digitar(j->DBEdit4, QStringLiteral("10"));
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(j->dataSet()->editando());
    // The link and the prices stand or fall together: after the failed copy neither the new base
    // nor any copied price may remain.
    EXPECT_EQ(base(97942), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod = 97942")), 0);
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    delete j;
}

// A book cannot be saved without a column: the warning comes before anything is written, and
// the book stays as typed; with one column ticked the save goes through with that column only.
TEST_F(FormLPTest, LivroSemColunasNaoEGravado)
{
    ExecutarComando(QStringLiteral("insert into clp (clpcod, clpdes, clpqtdedias) values (97952, 'PRAZO 28 SEM COLUNA', 28) "
                                   "on conflict do nothing"));
    livro(97951);
    // With 97900 from livro() the book now offers two columns, which is the starting count
    // asserted in both cases.
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod) values (97951, 97952)"));
    // Counts all books, so one written under an unexpected code would be noticed too.
    const QString livros = QStringLiteral("select count(*) from lp");
    const QString colunas = QStringLiteral("select count(*) from lpclp where lpclplpcod = 97951");
    QPointer<TFormLP> j = abrir<TFormLP>();
    const struct {
        const char *caso;
        bool novo;
    } casos[] = {{"livro gravado", false}, {"livro novo", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reativar(j);
        MostrarRegistro(j, 97951);
        const int livrosAntes = Contar(livros), colunasAntes = Contar(colunas);
        ASSERT_EQ(colunasAntes, 2);
        Clicar(j, c.novo ? "tbNovo" : "tbAlterar");
        // State and company are filled in for the new book so that the missing columns are what
        // the save complains about.
        if (c.novo) {
            j->UF.codigo->setFocus();
            Digitar(j->UF.codigo, QStringLiteral("SP"));
            j->Empresa.codigo->setFocus();
            Digitar(j->Empresa.codigo, QStringLiteral("9781"));
        }
        // Unticks whatever is ticked; a row that is already clear is left alone by the helper.
        for (int coluna : {97900, 97952}) oferecerColuna(j, coluna, false);
        j->DBEdit1->setFocus();
        j->DBEdit1->selectAll();
        Digitar(j->DBEdit1, QStringLiteral("livro sem colunas"));
        resp.limpar();
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        ASSERT_EQ(resp.textos().size(), 1);
        EXPECT_TRUE(resp.textos()[0].endsWith(QStringLiteral("\nInforme as colunas do livro de preços."))) << resp.textos()[0].toStdString();
        EXPECT_EQ(Contar(livros), livrosAntes) << "no book written";
        EXPECT_EQ(Contar(colunas), colunasAntes) << "its columns untouched";
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from lp where lpdes = 'LIVRO SEM COLUNAS'")), 0);
        EXPECT_TRUE(j->dataSet()->editando());
        // A refused save must not change the mode: the new book is still being inserted and the
        // stored one still being altered.
        EXPECT_EQ(j->dataSet()->estado() == EstadoDataSet::Insercao, c.novo);
        EXPECT_EQ(j->DBEdit1->text(), QStringLiteral("LIVRO SEM COLUNAS"));
        resp.responder(QStringLiteral("Sim"));
        QTest::keyClick(j, Qt::Key_Escape);
    }

    // one column ticked: saved, and only that column stays
    Reativar(j);
    MostrarRegistro(j, 97951);
    Clicar(j, "tbAlterar");
    // Both earlier edits were discarded, so the stored book still has its two columns, and
    // clearing 97900 leaves 97952 as the one ticked.
    oferecerColuna(j, 97900, false);
    // Empties the recorded texts and queues no answer, because this save is expected to ask
    // nothing.
    resp.limpar();
    Clicar(j, "tbGravar");
    EXPECT_EQ(resp.textos().size(), 0) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from lpclp where lpclplpcod = 97951 and lpclpclpcod = 97952")), 1);
    EXPECT_EQ(Contar(colunas), 1);
    delete j;
}

} // namespace
