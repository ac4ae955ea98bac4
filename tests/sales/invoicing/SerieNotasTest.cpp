/*
 * Runs the invoice series rules and the TFormEL window against the test database, with
 * BaseFaturamento supplying a company whose layout 9001 starts at number 100, series 1, with one
 * operation. A series is read by company and layout, changed in memory and then stored, and the
 * SQL function f_elseqserie is called to see which number invoicing would get. That call also
 * advances the stored number, so the order of the calls matters. Window tests queue their dialog
 * answers in RespondedorDialogos, a shared instance, which is why they clear it first. The SQL
 * text writes the company as 900, so Empresa has to match it.
 */
#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/FormEL.h"
#include "sales/invoicing/SerieNotas.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class SerieNotasTest : public BaseFaturamento {};

TEST_F(SerieNotasTest, OperacoesRecusadasEAceitas)
{
    // The second argument is the layout, not an operation, although the fixture uses 9001 for
    // both.
    TSerieNotas s = LerSerieNotas(Empresa, 9001);
    struct Caso {
        // Each row has a single fault: 9001 is a registered code paired with a blank answer, and
        // 777 comes with a valid S, so the message can only come from the part under test.
        const char *codigo, *cpf, *erro;
    } const casos[] = {
        {"", "S", "Informe o código da operação."},
        {"abc", "S", "Informe o código da operação."},
        {"9001", " ", "Informe se o cliente é CPF."},
        {"777", "S", "Operação fiscal não cadastrada."},
    };
    for (const Caso &c : casos) {
        try {
            AdicionarOperacaoSerie(s, QString::fromLatin1(c.codigo), QString::fromLatin1(c.cpf));
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining rows still run.
            ADD_FAILURE() << c.codigo << " aceito";
        } catch (const Excecao &e) {
            // The expected text has accents and is decoded as UTF-8; Latin-1 would split them into
            // two characters and the comparison would fail.
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.erro)) << c.codigo;
        }
    }
    // The four refused calls must leave the list as it was read.
    ASSERT_EQ(s.operacoes.size(), 1);
    // leading zeros dropped; a listed operation has its answer changed
    AdicionarOperacaoSerie(s, QStringLiteral("09001"), QStringLiteral("s"));
    ASSERT_EQ(s.operacoes.size(), 1);
    // The lower case s given above is stored as S. The size assertion before it also keeps first()
    // from running on an empty list.
    EXPECT_EQ(s.operacoes.first().vendeCpf, QStringLiteral("S"));
}

TEST_F(SerieNotasTest, SerieGravadaEhAQueANumeracaoUsa)
{
    ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (9002, 'CUPOM')"));
    // The operation has to be registered before it is added below, since an unknown code is
    // refused.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9002, 'VENDA BALCAO', 'S', 'GC', 'NF')"));
    TSerieNotas s;
    s.empresa = Empresa;
    s.numero = 500;
    s.serie = QStringLiteral("2");
    AdicionarOperacaoSerie(s, QStringLiteral("9002"), QStringLiteral("S"));
    // the layout is chosen, never 0
    try {
        GravarSerieNotas(s);
        ADD_FAILURE() << "sem layout";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe o layout da série."));
    }
    // The refused save must not leave a row behind with layout 0.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from el where elempparcod = 900 and ellaycod = 0")), 0);

    s.layout = 9002;
    // the sale operation moves from layout 9001 to this series
    AdicionarOperacaoSerie(s, QStringLiteral("9001"), QStringLiteral("N"));
    GravarSerieNotas(s);
    // The second argument here is the operation. The series was stored at 500, so the first call
    // gives 501.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9002)"))), QStringLiteral("501;2"));
    // Operation 9001 now draws from the same counter, so it gets 502 and series 2 instead of
    // continuing layout 9001 at 101.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("502;2"));
    const TSerieNotas lida = LerSerieNotas(Empresa, 9002);
    EXPECT_EQ(lida.numero, 502);
    ASSERT_EQ(lida.operacoes.size(), 2);
    // The list read back has 9001 first, although 9002 was added first; index 1 is therefore the
    // operation created in this test.
    EXPECT_EQ(lida.operacoes[1].descricao, QStringLiteral("VENDA BALCAO"));
    EXPECT_EQ(lida.operacoes[1].vendeCpf, QStringLiteral("S"));

    // an operation left out of the list leaves the series
    s.operacoes.removeLast();
    // In memory the list keeps the order of adding, so removeLast() took out 9001. Once saved,
    // that operation has no series and the function yields empty text.
    GravarSerieNotas(s);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QString());
}

TEST_F(SerieNotasTest, PesquisaNaoEsperaUmFaturamentoComNumeroTomado)
{
    auto outra = BancoTeste::novaConexao(QStringLiteral("faturando"));
    // The transaction stays open on a second connection, so number 101 is taken but not committed
    // while the main connection searches and reads. If either waited for that transaction the test
    // would hang, because the cancel comes only at the end.
    outra->iniciarTransacao();
    TConsulta numero(QStringLiteral("select f_elseqserie(900, 9001)"), outra.get());
    numero.abrir();
    EXPECT_EQ(numero.valor(0).toString(), QStringLiteral("101;1"));
    const QList<TSerieEncontrada> achadas = PesquisarSeriesNotas(Empresa, QStringLiteral("10"));
    ASSERT_EQ(achadas.size(), 1);
    EXPECT_EQ(achadas.first().numero, 100);   // the run's number is not yet committed
    EXPECT_EQ(LerSerieNotas(Empresa, 9001).operacoes.size(), 1);
    outra->cancelarTransacao();
}

TEST_F(SerieNotasTest, JanelaAvisaOperacaoVaziaEGravaASerieDoLayoutEscolhido)
{
    RespondedorDialogos::instancia().limpar();
    auto *w = new TFormEL;
    w->show();
    EXPECT_LE(w->width(), 1366);
    EXPECT_LE(w->height(), 740);
    w->BotaoNovo->click();
    // Answers are queued before the action that opens the dialog, as the key press returns only
    // after the dialog is dealt with.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->EditVendeCpf->setText(QStringLiteral("S"));
    w->EditVendeCpf->setFocus();
    QTest::keyClick(w->EditVendeCpf, Qt::Key_Return);
    // section() from index 1 drops the first line of the recorded text and compares the rest.
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(QLatin1Char('\n'), 1), QStringLiteral("Informe o código da operação."));

    w->ComboLayout->setCurrentIndex(w->ComboLayout->findData(9001));
    w->Carregar(9001);
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("100"));
    EXPECT_EQ(w->GridOperacoes->rowCount(), 1);
    w->BotaoAlterar->click();
    w->EditNumero->setText(QStringLiteral("300"));
    w->EditSerie->setText(QStringLiteral("3"));
    ASSERT_TRUE(w->Gravar());
    // Number 300 was saved, so the next one is 301, with the new series 3.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("301;3"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    w->close();
}

TEST_F(SerieNotasTest, JanelaBuscaAlteraRetiraOperacaoEPerguntaAoFechar)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9003, 'BONIFICACAO', 'S', 'GC', 'NF')"));
    // A second operation on layout 9001 gives the grid a row to remove while 9001 stays to draw
    // numbers.
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (900, 9003, 9001, 'N')"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *w = new TFormEL;
    w->show();
    EXPECT_EQ(w->PanelTitulo->text(), QStringLiteral("SEQUENCIA DE NOTAS FISCAIS"));
    // nothing shown: nothing to alter, nothing typed
    EXPECT_FALSE(w->BotaoAlterar->isEnabled());
    EXPECT_FALSE(w->BotaoGravar->isEnabled());
    EXPECT_FALSE(w->BotaoListaOpnf->isEnabled());
    EXPECT_TRUE(w->EditNumero->isReadOnly());

    // "&Buscar": the company's series by number
    r.responderCom(EscolherNaLista(QStringLiteral("NFE")));
    w->BotaoBuscar->click();
    EXPECT_EQ(w->Serie().layout, 9001);
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("100"));
    ASSERT_EQ(w->GridOperacoes->rowCount(), 2);
    EXPECT_EQ(w->GridOperacoes->item(1, 1)->text(), QStringLiteral("BONIFICACAO"));
    // a double click outside edition does nothing
    r.limpar();
    // The signal is emitted directly, with row 1 and column 0, so no mouse position is needed.
    emit w->GridOperacoes->cellDoubleClicked(1, 0);
    EXPECT_EQ(r.textos().size(), 0);

    w->BotaoAlterar->click();
    ASSERT_EQ(w->EstadoAtual(), TFormEL::Estado::Editando);
    EXPECT_TRUE(w->BotaoListaOpnf->isEnabled());
    // the listed operation offered again: change loads its answer, delete takes it out
    struct Caso {
        const char *resposta;
        int linhas;
        const char *cpf;
    };
    // The order counts: Alterar leaves N in the field, so the empty text expected after Cancelar
    // shows that it was cleared.
    const Caso casos[] = {{"Alterar", 2, "N"}, {"Cancelar", 2, ""}};
    for (const Caso &c : casos) {
        r.limpar();
        r.responder(QString::fromLatin1(c.resposta));
        emit w->GridOperacoes->cellDoubleClicked(1, 0);
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Registro já existente. O que deseja fazer?"))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(w->GridOperacoes->rowCount(), c.linhas) << c.resposta;
        EXPECT_EQ(w->EditVendeCpf->text(), QString::fromLatin1(c.cpf)) << c.resposta;
    }
    r.limpar();
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    // Two answers are used in order, Excluir for the choice and Sim for the confirmation.
    w->CopiarOperacao(9003);
    EXPECT_EQ(w->GridOperacoes->rowCount(), 1);
    // typing: closing asks; Cancel keeps the window and the typing
    w->EditNumero->setText(QStringLiteral("250"));
    r.limpar();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("250"));
    // The removal exists only in the grid so far; the stored row goes when the series is saved.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolempparcod = 900 and eolopnfcod = 9003")), 1);
    // Yes saves: the number and the operation taken out
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("251;1"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from eol where eolempparcod = 900 and eolopnfcod = 9003")), 0);
}

TEST_F(SerieNotasTest, EscComDigitacaoPerguntaENaoGravaAoNegar)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *w = new TFormEL;
    w->show();
    w->Carregar(9001);
    w->BotaoAlterar->click();
    w->EditNumero->setText(QStringLiteral("700"));
    // Esc asks to give the typing up; No keeps it on screen, nothing written
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("700"));
    // closing asks to save; No leaves without saving
    r.limpar();
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << r.ultimoTexto().toStdString();
    // The column is read directly because f_elseqserie would advance the number being checked.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select elnfnum from el where elempparcod = 900 and ellaycod = 9001"))), QStringLiteral("100"));
}

TEST_F(SerieNotasTest, EscComDigitacaoSimVoltaASerieGravada)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *w = new TFormEL;
    w->show();
    w->Carregar(9001);
    w->BotaoAlterar->click();
    w->EditNumero->setText(QStringLiteral("700"));
    // Yes gives the alteration up: the stored series again, browsing, nothing written
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->EditNumero->isReadOnly());
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("100"));
    r.limpar();
    EXPECT_TRUE(w->close());
    // With the typing given up there is nothing to save, so closing asks no question.
    EXPECT_TRUE(r.textos().isEmpty());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select elnfnum from el where elempparcod = 900 and ellaycod = 9001"))), QStringLiteral("100"));
}

} // namespace
