/*
 * Runs the import client against a small line server inside the test. The client connects, sends a
 * command and an origin, then reads lines until "fim": those starting with "@" become database
 * rows, written in batches, and other text goes to the memo. A bad line, a database error or a
 * lost connection discards the open batch but keeps those already written. Client tests go through
 * importar, which runs one import and gathers its outcome; window tests store host and port in the
 * user settings before creating the form.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroWindows.h"
#include "shell/ClienteImportacaoPC.h"
#include "shell/FormImportPC.h"
#include "shell/OpcoesImportacaoPC.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorLinhasStub.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Lets a test compare several columns or rows as one string built by the query.
QString texto(const QString &sql) { return ValorTexto(SelecionarValor(sql)); }

// Outcome copied out of the client, which is destroyed when importar returns.
struct Importacao {
    QStringList memo;
    bool ok = false;
    QString mensagem;
    // Filled after failures too, since batches written before the error still count.
    int gravados = 0;
};

// Runs one import to its end. The batch size and the wait per line are parameters so that a test
// can force a batch boundary or a quick timeout.
Importacao importar(int opcao, quint16 porta, int tamanhoLote = 500, int esperaLinhaMs = 5000)
{
    TClienteImportacaoPC c;
    c.definirTempos(5000, esperaLinhaMs);
    c.definirTamanhoLote(tamanhoLote);
    Importacao r;
    // Follows the memo of the window: a clear signal drops the lines gathered so far, so r.memo
    // ends as the user would see it.
    QObject::connect(&c, &TClienteImportacaoPC::memoLimpo, [&] { r.memo.clear(); });
    QObject::connect(&c, &TClienteImportacaoPC::linhaMemo, [&](const QString &l) { r.memo << l; });
    // Connected before Executar so that the end signal cannot be missed; wait then runs the event
    // loop while the import proceeds.
    QSignalSpy fim(&c, &TClienteImportacaoPC::terminou);
    c.Executar(opcao, QStringLiteral("127.0.0.1"), porta);
    EXPECT_TRUE(fim.wait(5000));
    // After a timeout the spy is empty and indexing it would be out of range; r then keeps ok as
    // false.
    if (!fim.isEmpty()) {
        r.ok = fim[0][0].toBool();
        r.mensagem = fim[0][1].toString();
    }
    r.gravados = c.registrosGravados();
    return r;
}

// Needs no database, because a service that answers only "fim" gives the client nothing to write.
TEST(ImportacaoPC, CadaOpcaoEnviaComandoEOrigem)
{
    // The position in this list is the option number. Options 2 and 3 send the same command and
    // differ only in the origin, 69 against 73.
    const QList<QStringList> esperado{
        {QStringLiteral("ImportarCliente"), QStringLiteral("69")}, {QStringLiteral("ImportarProduto"), QStringLiteral("69")},
        {QStringLiteral("ImportarPreco2"), QStringLiteral("69")},  {QStringLiteral("ImportarPreco2"), QStringLiteral("73")},
        {QStringLiteral("ImportarEstoque"), QStringLiteral("69")}};
    // An assertion that stops the test, since the loop indexes both lists by the same number.
    ASSERT_EQ(OpcoesImportacaoPC().size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(OpcoesImportacaoPC()[i].legenda.toStdString());
        ServidorLinhasStub servico;
        // The stub holds its answer until two lines have arrived, the command and the origin.
        servico.esperar(2).enviar(QStringLiteral("fim"));
        const Importacao r = importar(i, servico.porta());
        EXPECT_TRUE(r.ok) << r.mensagem.toStdString();
        EXPECT_EQ(servico.recebidas(), esperado[i]);
        EXPECT_TRUE(r.memo.isEmpty()) << "a service that answers only \"fim\" leaves the memo empty";
    }
}

class ImportacaoPCTest : public TesteComBanco {};

TEST_F(ImportacaoPCTest, ProgressoEClientesGravados)
{
    // Customer 101 already exists and must be updated, while 102 is new and must be inserted.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (101, 'NOME ANTIGO', 'ANTIGO')"));
    ServidorLinhasStub servico;
    // Fields are separated by tabs. The second customer leaves most of them empty, and the blank
    // line checks that nothing is added to the memo for it.
    servico.esperar(2)
        .enviar(QStringLiteral("Importando clientes da origem 69"))
        .enviar(QString())
        .enviar(QStringLiteral("@cli\t101\tMERCADO UM LTDA\tMERCADO UM\t12.345.678/0001-95\t123\tRUA A\tCENTRO\t01001-000\t3550308\t11\t3333-4444\tum@x.com"))
        .enviar(QStringLiteral("@cli\t102\tJOSE DA SILVA\t\t123.456.789-09\t\tRUA B\tVILA\t\t\t\t\t"))
        .enviar(QStringLiteral("2 clientes importados"))
        .enviar(QStringLiteral("fim"));
    const Importacao r = importar(0, servico.porta());
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    // Neither the blank line nor the customer rows reach the memo.
    EXPECT_EQ(r.memo, (QStringList{QStringLiteral("Importando clientes da origem 69"), QStringLiteral("2 clientes importados")}));
    EXPECT_EQ(r.gravados, 2);
    // Punctuation is dropped on the way in: 12.345.678/0001-95 becomes 12345678000195 and
    // 01001-000 becomes 01001000.
    EXPECT_EQ(texto(QStringLiteral("select concat_ws('|', pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parmuncod, pardddfone, parfone, paremail) from par where parcod = 101")),
              QStringLiteral("MERCADO UM LTDA|MERCADO UM|12345678000195|123|RUA A|CENTRO|01001000|3550308|11|33334444|um@x.com"));
    // Without a trade name the name is repeated, and a missing city code is stored as null. The
    // coalesce is needed because concat_ws skips nulls silently.
    EXPECT_EQ(texto(QStringLiteral("select concat_ws('|', pardes, parfan, parcnpjcpf, coalesce(parmuncod::text, 'nulo')) from par where parcod = 102")),
              QStringLiteral("JOSE DA SILVA|JOSE DA SILVA|12345678909|nulo"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod in (101, 102)")), 2);
}

TEST_F(ImportacaoPCTest, ProdutosPrecosEEstoque)
{
    struct Caso {
        int opcao;
        QStringList linhas;
        QString consulta;
        QString esperado;
    };
    // The order matters: prices refer to products 500 and 501, which the first case writes. Prices
    // arrive with a decimal comma or a point, so 25,90 is stored as 25.9000 and 8.5 as 8.5000. The
    // leading zero of 07133399 must survive.
    const Caso casos[] = {
        {1, {QStringLiteral("@pro\t500\tARROZ 5KG\tFD\t1006.30.21"), QStringLiteral("@pro\t501\tFEIJAO 1KG\tPC\t07133399")},
         QStringLiteral("select string_agg(concat_ws('|', procod, prodes, proun, proncm), ';' order by procod) from pro"),
         QStringLiteral("500|ARROZ 5KG|FD|10063021;501|FEIJAO 1KG|PC|07133399")},
        {3, {QStringLiteral("@preco\t7\t500\t25,90"), QStringLiteral("@preco\t7\t501\t8.5")},
         QStringLiteral("select string_agg(concat_ws('|', precolpcod, precoprocod, precovlvendaatual), ';' order by precoprocod) from preco"),
         QStringLiteral("7|500|25.9000;7|501|8.5000")},
        {4, {QStringLiteral("@est\t1\t500\t120.5"), QStringLiteral("@est\t1\t501\t0")},
         QStringLiteral("select string_agg(concat_ws('|', estempparcod, estprocod, estqtde), ';' order by estprocod) from est"),
         QStringLiteral("1|500|120.5000;1|501|0.0000")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.opcao);
        ServidorLinhasStub servico;
        servico.esperar(2);
        for (const QString &l : c.linhas) servico.enviar(l);
        servico.enviar(QStringLiteral("fim"));
        const Importacao r = importar(c.opcao, servico.porta());
        ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
        EXPECT_EQ(texto(c.consulta), c.esperado);
    }
    // a second import updates what the first wrote
    ServidorLinhasStub servico;
    servico.esperar(2).enviar(QStringLiteral("@preco\t7\t500\t26")).enviar(QStringLiteral("fim"));
    ASSERT_TRUE(importar(2, servico.porta()).ok);
    // The value is selected as a number and not through concat_ws, hence 26 without the four
    // decimals seen above.
    EXPECT_EQ(texto(QStringLiteral("select precovlvendaatual from preco where precoprocod = 500")), QStringLiteral("26"));
}

// With batches of two, each case shows that the batch before the bad line stays and the batch
// holding it is lost.
TEST_F(ImportacaoPCTest, LinhaMalFormadaNaoGravaOLote)
{
    struct Caso {
        const char *nome;
        QString ruim;
        QString motivo;
    };
    // The field count leaves out the record name: "@pro", 4, PRODUTO gives 2 fields where 4 are
    // expected. A description made of one blank counts as missing.
    const Caso casos[] = {
        {"poucos campos", QStringLiteral("@pro\t4\tPRODUTO"), QStringLiteral("esperados 4 campos, recebidos 2")},
        {"código", QStringLiteral("@pro\tX4\tPRODUTO\tUN\t"), QStringLiteral("procod \"X4\" não é um código válido")},
        {"descrição", QStringLiteral("@pro\t4\t \tUN\t"), QStringLiteral("prodes não informado")},
        {"outro registro", QStringLiteral("@est\t1\t4\t1"), QStringLiteral("registro \"est\" não esperado nesta importação")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Products 1 and 2 of the previous round would otherwise make the check pass without any
        // writing.
        ExecutarComando(QStringLiteral("delete from pro"));
        ServidorLinhasStub servico;
        servico.esperar(2)
            .enviar(QStringLiteral("Importando"))
            .enviar(QStringLiteral("@pro\t1\tUM\tUN\t"))
            .enviar(QStringLiteral("@pro\t2\tDOIS\tUN\t"))  // first batch (two rows) written here
            .enviar(QStringLiteral("@pro\t3\tTRES\tUN\t"))
            .enviar(c.ruim)                                  // line 5
            .enviar(QStringLiteral("@pro\t5\tCINCO\tUN\t"))
            .enviar(QStringLiteral("fim"));
        const Importacao r = importar(1, servico.porta(), 2);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, QStringLiteral("Linha 5 da importação inválida: %1.\r\n%2\r\nNenhum registro deste lote foi gravado.").arg(c.motivo, c.ruim));
        EXPECT_EQ(texto(QStringLiteral("select string_agg(procod::text, ',' order by procod) from pro")), QStringLiteral("1,2"));
        EXPECT_EQ(r.gravados, 2);
    }
}

TEST_F(ImportacaoPCTest, FalhaDoBancoNomeiaALinhaEDesfazOLote)
{
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (1, 'UM')"));
    ServidorLinhasStub servico;
    // Both prices fall in one batch of up to 500. The first is valid on its own, yet must vanish
    // when the second fails.
    servico.esperar(2)
        .enviar(QStringLiteral("@preco\t1\t1\t10"))
        .enviar(QStringLiteral("@preco\t1\t999\t10"))   // no such product
        .enviar(QStringLiteral("fim"));
    const Importacao r = importar(2, servico.porta());
    EXPECT_FALSE(r.ok);
    // Start and end are compared apart because the text between them comes from the database.
    EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("Linha 2 da importação não pôde ser gravada: "))) << r.mensagem.toStdString();
    EXPECT_TRUE(r.mensagem.endsWith(QStringLiteral("\r\n@preco\t1\t999\t10\r\nNenhum registro deste lote foi gravado.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco")), 0);
}

TEST_F(ImportacaoPCTest, ServicoMortoMudoOuInterrompido)
{
    ServidorLinhasStub mudo;
    // Sends one row and then stays silent with the connection open, so only a timeout can end the
    // import.
    mudo.esperar(2).enviar(QStringLiteral("@est\t1\t1\t5"));
    ServidorLinhasStub interrompido;
    // Closes after one row without "fim"; a closed connection must not pass for a finished import.
    interrompido.esperar(2).enviar(QStringLiteral("Importando")).enviar(QStringLiteral("@est\t1\t1\t5")).fechar();
    struct Caso {
        const char *nome;
        quint16 porta;
        QString inicio;
        // Whether the message must mention the row that was received but not written. The dead
        // service never sent one.
        bool descartou;
    };
    const Caso casos[] = {
        {"morto", ServidorLinhasStub::portaSemServico(), QStringLiteral("Importação interrompida: Não foi possível conectar em 127.0.0.1:"), false},
        {"mudo", mudo.porta(), QStringLiteral("Importação interrompida: Tempo esgotado aguardando resposta de 127.0.0.1:"), true},
        {"interrompido", interrompido.porta(), QStringLiteral("Importação interrompida: A conexão com 127.0.0.1:"), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The silent service gets 300 ms so that its timeout falls well within the 5000 ms
        // importar waits for the end; with equal times the two would race.
        const Importacao r = importar(4, c.porta, 500, c.porta == mudo.porta() ? 300 : 5000);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.mensagem.startsWith(c.inicio)) << r.mensagem.toStdString();
        EXPECT_EQ(r.mensagem.contains(QStringLiteral("Os 1 registros recebidos desde a última gravação não foram gravados.")), c.descartou);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from est")), 0);
    }
}

class FormImportPCTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // the window's import follows the login's rights: the built-in login holds them all
        UsuarioLogado = QStringLiteral("zorvane");
        // The host is the same for all window tests; each test stores its own port, because the
        // stub's port is known only once it exists.
        GravarRegistroUsuario(ChaveHostImportacao, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        // The login is a global and would carry over into tests that run later.
        UsuarioLogado.clear();
        TesteComBanco::TearDown();
    }
    // Finds a button by its exact text, including the "&" of the shortcut, or gives null.
    static QToolButton *botao(QWidget *janela, const QString &texto)
    {
        for (QToolButton *b : janela->findChildren<QToolButton *>())
            if (b->text() == texto) return b;
        return nullptr;
    }
};

TEST_F(FormImportPCTest, ImportaAOpcaoEscolhida)
{
    // The price rows need these products to exist.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (1, 'UM'), (2, 'DOIS')"));
    ServidorLinhasStub servico;
    servico.esperar(2)
        .enviar(QStringLiteral("Preços da origem 73"))
        .enviar(QStringLiteral("@preco\t3\t1\t1,50"))
        .enviar(QStringLiteral("@preco\t3\t2\t2,50"))
        .enviar(QStringLiteral("fim"));
    GravarRegistroUsuario(ChavePortaImportacao, QString::number(servico.porta()));
    TFormImportPC janela;
    janela.show();
    const auto radios = janela.findChildren<QRadioButton *>();
    // Stops here if the number of options changed, since the buttons are used by index below.
    ASSERT_EQ(radios.size(), 5);
    EXPECT_TRUE(radios[0]->isChecked());
    // Index 3 is the second price option, which must reach the service as origin 73.
    radios[3]->setChecked(true);
    QSignalSpy fim(janela.cliente(), &TClienteImportacaoPC::terminou);
    QToolButton *executar = botao(&janela, QStringLiteral("&Executar"));
    executar->click();
    // The button stays disabled during the import, so a second click cannot start another one over
    // it.
    EXPECT_FALSE(executar->isEnabled());
    ASSERT_TRUE(fim.wait(5000));
    EXPECT_TRUE(executar->isEnabled());
    EXPECT_EQ(servico.recebidas(), (QStringList{QStringLiteral("ImportarPreco2"), QStringLiteral("73")}));
    EXPECT_EQ(janela.findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("Preços da origem 73"));
    // The label is searched by its text among all labels, so the test does not depend on its name
    // or place.
    bool mostrouContagem = false;
    for (QLabel *l : janela.findChildren<QLabel *>()) mostrouContagem |= l->text() == QStringLiteral("Registros gravados: 2");
    EXPECT_TRUE(mostrouContagem);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod = 3")), 2);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

TEST_F(FormImportPCTest, ServicoAusenteAvisa)
{
    GravarRegistroUsuario(ChavePortaImportacao, QString::number(ServidorLinhasStub::portaSemServico()));
    TFormImportPC janela;
    QSignalSpy fim(janela.cliente(), &TClienteImportacaoPC::terminou);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.Executar();
    // The failure can arrive while Executar is still running. Waiting then would look for a second
    // signal and time out, so the wait is skipped once the spy holds one.
    if (fim.isEmpty()) {
        ASSERT_TRUE(fim.wait(5000));
    }
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Importação interrompida: Não foi possível conectar em 127.0.0.1:")));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    // The connection never succeeded, so the text shown while connecting is still there.
    EXPECT_EQ(janela.findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("Conectando..."));
}

TEST(ImportacaoPC, EnderecoDoServico)
{
    GravarRegistroUsuario(ChaveHostImportacao, QString());
    GravarRegistroUsuario(ChavePortaImportacao, QString());
    EXPECT_EQ(HostImportacao(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(PortaImportacao(), 45256);
    GravarRegistroUsuario(ChaveHostImportacao, QStringLiteral("servidor.lan"));
    // TCP ports end at 65535, so 70000 cannot be used, while the host stored beside it is still
    // accepted.
    GravarRegistroUsuario(ChavePortaImportacao, QStringLiteral("70000"));
    EXPECT_EQ(HostImportacao(), QStringLiteral("servidor.lan"));
    EXPECT_EQ(PortaImportacao(), 45256) << "an impossible port falls back to the default";
    GravarRegistroUsuario(ChavePortaImportacao, QStringLiteral("4000"));
    EXPECT_EQ(PortaImportacao(), 4000);
}

} // namespace
