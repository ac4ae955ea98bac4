#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/FormEL.h"
#include "sales/invoicing/SerieNotas.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class SerieNotasTest : public BaseFaturamento {};

TEST_F(SerieNotasTest, OperacoesRecusadasEAceitas)
{
    TSerieNotas s = LerSerieNotas(Empresa, 9001);
    struct Caso {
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
            ADD_FAILURE() << c.codigo << " aceito";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.erro)) << c.codigo;
        }
    }
    ASSERT_EQ(s.operacoes.size(), 1);
    // leading zeros dropped; a listed operation has its answer changed
    AdicionarOperacaoSerie(s, QStringLiteral("09001"), QStringLiteral("s"));
    ASSERT_EQ(s.operacoes.size(), 1);
    EXPECT_EQ(s.operacoes.first().vendeCpf, QStringLiteral("S"));
}

TEST_F(SerieNotasTest, SerieGravadaEhAQueANumeracaoUsa)
{
    ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (9002, 'CUPOM')"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9002, 'VENDA BALCAO', 'S', 'A', 'NF')"));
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
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from el where elempparcod = 900 and ellaycod = 0")), 0);

    s.layout = 9002;
    // the sale operation moves from layout 9001 to this series
    AdicionarOperacaoSerie(s, QStringLiteral("9001"), QStringLiteral("N"));
    GravarSerieNotas(s);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9002)"))), QStringLiteral("501;2"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("502;2"));
    const TSerieNotas lida = LerSerieNotas(Empresa, 9002);
    EXPECT_EQ(lida.numero, 502);
    ASSERT_EQ(lida.operacoes.size(), 2);
    EXPECT_EQ(lida.operacoes[1].descricao, QStringLiteral("VENDA BALCAO"));
    EXPECT_EQ(lida.operacoes[1].vendeCpf, QStringLiteral("S"));

    // an operation left out of the list leaves the series
    s.operacoes.removeLast();
    GravarSerieNotas(s);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QString());
}

TEST_F(SerieNotasTest, PesquisaNaoEsperaUmFaturamentoComNumeroTomado)
{
    auto outra = BancoTeste::novaConexao(QStringLiteral("faturando"));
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
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->EditVendeCpf->setText(QStringLiteral("S"));
    w->EditVendeCpf->setFocus();
    QTest::keyClick(w->EditVendeCpf, Qt::Key_Return);
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(QLatin1Char('\n'), 1), QStringLiteral("Informe o código da operação."));

    w->ComboLayout->setCurrentIndex(w->ComboLayout->findData(9001));
    w->Carregar(9001);
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("100"));
    EXPECT_EQ(w->GridOperacoes->rowCount(), 1);
    w->EditNumero->setText(QStringLiteral("300"));
    w->EditSerie->setText(QStringLiteral("3"));
    ASSERT_TRUE(w->Gravar());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("301;3"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    w->close();
}

} // namespace
