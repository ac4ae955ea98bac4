// The channel prices brought to the sale price: offered only when some differ in the books of
// the user's companies; only the differing rows of those companies change.
#include "registers/parties/CadastroTeste.h"

#include "pricing/updates/FormAtuPre.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// User 9793 belongs to companies 9791 and 9794 but not to 9792. Books 97991 and 97992 are of 9791,
// 97994 of 9794, and 97993 of the company outside the user's reach. Tests insert their price rows
// before opening the window, since they check what it offers as soon as it is open.
class FormAtuPreTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Companies and the user are all rows of par, so par comes first. The final delete empties
        // the four books, leaving each test with just the rows it adds through linha.
        for (const char *c : {"insert into par (parcod, pardes) values (9791, 'EMPRESA DOS PRECOS'), (9792, 'OUTRA EMPRESA'), (9794, 'FILIAL DO USUARIO'), "
                              "(9793, 'USUARIO DOS PRECOS') on conflict do nothing",
                              "insert into emp (empparcod) values (9791), (9792), (9794) on conflict do nothing",
                              "insert into lp (lpcod, lpdes, lpempparcod) values (97991, 'LIVRO 1', 9791), (97992, 'LIVRO 2', 9791), "
                              "(97993, 'DA OUTRA', 9792), (97994, 'DA FILIAL', 9794) on conflict do nothing",
                              "insert into usuemp (usuempfunparcod, usuempempparcod) values (9793, 9791), (9793, 9794) on conflict do nothing",
                              "delete from tabelas_preco where tp_lp_codigo in (97991, 97992, 97993, 97994)"})
            ExecutarComando(QString::fromLatin1(c));
        EmpresaAtual = 9791;
        // The logged user is global too; the previous one is kept here and put back in TearDown.
        m_usuario = ParceiroUsuarioLogado;
        ParceiroUsuarioLogado = 9793;
    }
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = m_usuario;
        CadastroTeste::TearDown();
    }
    int m_usuario = 0;
    // Adds one product's prices to a book: venda is the reference, and a row differs when balcao,
    // forca or telem isn't equal to it. Prices are passed as text with a decimal point.
    static void linha(int livro, int produto, const char *venda, const char *balcao, const char *forca, const char *telem)
    {
        ExecutarComando(QStringLiteral("insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda, tp_preco_venda_balcao, "
                                       "tp_preco_venda_forca, tp_preco_venda_telem) values (:0, :1, :2, :3, :4, :5)"),
                        {livro, produto, QString::fromLatin1(venda), QString::fromLatin1(balcao), QString::fromLatin1(forca),
                         QString::fromLatin1(telem)});
    }
};

// The one difference, 9 against 10, is in book 97993 of company 9792, which isn't the user's. It
// must not count, so the company name stays empty and the button off.
TEST_F(FormAtuPreTest, NadaDiferenteNadaOferecido)
{
    linha(97991, 1, "10", "10", "10", "10");
    linha(97994, 1, "10", "10", "10", "10");
    linha(97993, 1, "10", "9", "10", "10");   // another company's book
    QPointer<TFormAtuPre> j = abrir<TFormAtuPre>();
    EXPECT_TRUE(j->EditEmpDes->text().isEmpty());
    EXPECT_FALSE(j->tbAtualizar->isEnabled());
    // Esc asks even when there is nothing to update.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    // Closing may finish after the key press and may destroy the window, so both outcomes are
    // accepted while waiting. The QPointer is null in the second case, and deleting null does
    // nothing.
    QTRY_VERIFY(j.isNull() || !j->isVisible());
    delete j;
}

// The arrows walk the controls: Down leaves the company edit for the next control, Up comes
// back past the read-only edit as Shift+Tab does; Esc asks and closes only on Yes.
TEST_F(FormAtuPreTest, SetasMovemOFocoEEscSoFechaComSim)
{
    // A single channel price, 9 against 10, is enough to enable the button. Neither round updates
    // anything, so the same row serves both.
    linha(97991, 1, "10", "10", "9", "10");
    for (const char *resposta : {"Não", "Sim"}) {
        SCOPED_TRACE(resposta);
        QPointer<TFormAtuPre> j = abrir<TFormAtuPre>();
        ASSERT_TRUE(j->tbAtualizar->isEnabled());
        Usuario u(j);
        u.focar(QStringLiteral("EditEmpDes"));
        ASSERT_EQ(Usuario::foco(), j->EditEmpDes);
        u.tecla(Qt::Key_Down);
        QWidget *proximo = Usuario::foco();
        ASSERT_NE(proximo, nullptr);
        EXPECT_NE(proximo, j->EditEmpDes);
        EXPECT_TRUE(j->isAncestorOf(proximo));
        // the company edit is read-only: the arrows, like Tab, pass it by, so Up comes back to
        // the control Down reached from the one after it
        u.tecla(Qt::Key_Down);
        // This second Down moves one control past proximo, so that the Up below has a step to take
        // back.
        EXPECT_NE(Usuario::foco(), proximo);
        EXPECT_NE(Usuario::foco(), j->EditEmpDes);
        u.tecla(Qt::Key_Up);
        EXPECT_EQ(Usuario::foco(), proximo);
        EXPECT_TRUE(resp.textos().isEmpty());
        EXPECT_EQ(j->EditEmpDes->text(), QStringLiteral("EMPRESA DOS PRECOS")) << "the arrows change nothing";
        // Clears the recorded texts, so the question checked after Esc can come from this Esc
        // alone.
        resp.limpar();
        resp.responder(QString::fromUtf8(resposta));
        u.esc();
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
        if (QString::fromUtf8(resposta) == QLatin1String("Sim")) {
            QTRY_VERIFY(j.isNull() || !j->isVisible());
        } else {
            // A close that was merely delayed would go unnoticed if checked at once; the short
            // wait gives it time to show.
            QTest::qWait(20);
            ASSERT_FALSE(j.isNull());
            EXPECT_TRUE(j->isVisible());
        }
        // The next round expects no texts before its own Esc, so this round's question is cleared.
        resp.limpar();
        delete j;
    }
}

// The current company's book agrees; the difference, 9.9 against 10, is in the book of 9794. The
// window still shows the current company's name.
TEST_F(FormAtuPreTest, DiferencaEmOutraEmpresaDoUsuarioOferece)
{
    linha(97991, 1, "10", "10", "10", "10");
    linha(97994, 1, "10", "10", "10", "9.9");
    QPointer<TFormAtuPre> j = abrir<TFormAtuPre>();
    EXPECT_EQ(j->EditEmpDes->text(), QStringLiteral("EMPRESA DOS PRECOS"));
    EXPECT_TRUE(j->tbAtualizar->isEnabled());
    delete j;
}

// Three rows must change: product 2 of 97991 (balcao 12 to 12.5), product 1 of 97992 (telem 6.9 to
// 7) and product 1 of 97994 (forca 7.5 to 8). The row in 97993 keeps its 9.
TEST_F(FormAtuPreTest, SoAsLinhasDiferentesDosLivrosDasEmpresasDoUsuario)
{
    linha(97991, 1, "10", "10", "10", "10");
    linha(97991, 2, "12.5", "12", "12.5", "12.5");
    linha(97992, 1, "7", "7", "7", "6.9");
    linha(97993, 1, "10", "9", "10", "10");
    linha(97994, 1, "8", "8", "7.5", "8");   // a book of another company of the user
    // In PostgreSQL xmin names the transaction that wrote the row's current version. An update by
    // a later transaction changes it even when the values stay equal, which comparing prices
    // wouldn't reveal.
    const QString xminIgual = ValorTexto(SelecionarValor(QStringLiteral("select xmin::text from tabelas_preco where tp_lp_codigo = 97991 and tp_pro_codigo = 1")));
    QPointer<TFormAtuPre> j = abrir<TFormAtuPre>();
    EXPECT_EQ(j->EditEmpDes->text(), QStringLiteral("EMPRESA DOS PRECOS"));
    ASSERT_TRUE(j->tbAtualizar->isEnabled());
    // Two replies are queued in the order the dialogs appear: Sim for the question, OK for the
    // closing notice.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbAtualizar->click();
    ASSERT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos()[0].endsWith(QStringLiteral("Deseja realmente atualizar os preços dos produtos?")));
    EXPECT_TRUE(resp.textos()[1].endsWith(QStringLiteral("Preços atualizados!")));
    // Covers just the user's three books, because 97993 still holds a difference and would make
    // the count 1.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo in (97991, 97992, 97994) and (tp_preco_venda <> tp_preco_venda_balcao "
                                    "or tp_preco_venda <> tp_preco_venda_forca or tp_preco_venda <> tp_preco_venda_telem)")),
              0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select xmin::text from tabelas_preco where tp_lp_codigo = 97991 and tp_pro_codigo = 1"))), xminIgual)
        << "a row that matched is not touched";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo = 97993 and tp_preco_venda_balcao = 9")), 1);
    // After the update the window is back to its empty state, with the name cleared and the button
    // off, as when nothing differs.
    EXPECT_EQ(j->PanelCodigo->text(), QStringLiteral(" Código => 00000000 "));
    EXPECT_TRUE(j->EditEmpDes->text().isEmpty());
    EXPECT_FALSE(j->tbAtualizar->isEnabled());
    delete j;
}

} // namespace
