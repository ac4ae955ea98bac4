/*
 * Sends e-mail through the SMTP client to a stub server on the local machine and inspects what
 * arrived, or the error text when nothing should. Most tests write the account of company 11 with
 * configurar, which also reloads the settings, and then call EnviarEmailTesteReguaCobranca; two
 * others pass an account and a message straight to EnviarEmail. The stub has to exist before the
 * account is written, since its port goes into the settings. Throughout the failure tests that use
 * the stored account, the password must not appear in the message shown to the user.
 */
#include "BaseLogin.h"

#include "framework/core/Excecao.h"
#include "shell/ClienteSMTP.h"
#include "shell/DMConf.h"
#include "shell/EmailTeste.h"
#include "support/ServidorSMTPTeste.h"

namespace {

// Used both as the password stored in the account and as the text searched for in error messages,
// so a leak is recognised by one distinctive value.
const QString Senha = QStringLiteral("s3gr3d0-SMTP");

class EmailTesteTest : public BaseLogin {
protected:
    // The base set-up comes first because the statements need its database. Existing collection
    // steps are removed so that the message body depends on the rows a test inserts.
    void SetUp() override
    {
        BaseLogin::SetUp();
        ExecutarComando(QStringLiteral("delete from confreguacob"));
        EmpresaAtual = 11;
        UsuarioLogado = QStringLiteral("ana");
    }
    // Drops the settings loaded by configurar, so that they do not carry over into the next test,
    // before the base takes down what they were read from.
    void TearDown() override
    {
        LiberarDMConf();
        BaseLogin::TearDown();
    }
    // The collection-rule account of company 11 pointing at the port.
    static void configurar(quint16 porta, const QString &ssl = QStringLiteral("N"), const QString &tls = QStringLiteral("N"))
    {
        // Settings are read once per load, so the reload after this update is essential; without
        // it the sender would still use the previous host and port.
        ExecutarComando(QStringLiteral("update conf set conf_regua_host = '127.0.0.1', conf_regua_porta = :0,"
                                       " conf_regua_email = 'cobranca@empresa.com.br', conf_regua_from = 'financeiro@empresa.com.br',"
                                       " conf_regua_assunto = :1, conf_regua_email_senha = :2, conf_regua_ssl = :3, conf_regua_tsl = :4"
                                       " where confempparcod = 11"),
                        {int(porta), QStringLiteral("Aviso de cobrança – 2ª via"), Senha, ssl, tls});
        CarregarConfiguracaoEmpresa(11);
    }
    // An account on the stub and a message from a@b.com to c@d.com.
    static TContaSMTP contaLocal(quint16 porta)
    {
        // No user or password is set, which suits a stub constructed without credentials.
        TContaSMTP conta;
        conta.servidor = QStringLiteral("127.0.0.1");
        conta.porta = porta;
        return conta;
    }
    static TMensagemEmail mensagemSimples()
    {
        TMensagemEmail m;
        m.remetente = QStringLiteral("a@b.com");
        m.destinatarios << QStringLiteral("c@d.com");
        return m;
    }
    // Returns the error text, or an empty text when the sending succeeded. An unexpected success
    // thus fails the comparisons with the expected message.
    static QString falha()
    {
        try {
            EnviarEmailTesteReguaCobranca();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

TEST_F(EmailTesteTest, EntregaUmaMensagemComAssuntoECorpoDaRegua)
{
    // The 5-day step is chosen although the 15-day one is inserted first, and the 1-day step of
    // company 12 must be ignored. The body contains a line with a single dot, which in SMTP ends
    // the message unless the client doubles it; the test expects it intact, with line feeds turned
    // into CR LF.
    ExecutarComando(QStringLiteral("insert into confreguacob (confreguacob_empparcod, confreguacob_dias, confreguacob_mensagem) values"
                                   " (11, 15, 'quinze dias'), (11, 5, :0), (12, 1, 'outra empresa')"),
                    QStringLiteral("Prezado cliente,\nconsta em aberto o título abaixo.\n.\nAtenciosamente"));
    ServidorSMTPTeste servidor(QStringLiteral("cobranca@empresa.com.br"), Senha);
    configurar(servidor.porta());
    EnviarEmailTesteReguaCobranca();

    const auto mensagens = servidor.mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    const auto &m = mensagens.at(0);
    EXPECT_EQ(m.remetente, QStringLiteral("financeiro@empresa.com.br"));
    // The test message goes to the account's own address, while the sender is the separate
    // conf_regua_from address.
    EXPECT_EQ(m.destinatarios, QStringList{QStringLiteral("cobranca@empresa.com.br")});
    EXPECT_EQ(m.usuario, QStringLiteral("cobranca@empresa.com.br")) << "logged in with the account of the settings";
    EXPECT_EQ(m.senha, Senha);
    EXPECT_EQ(m.assunto(), QStringLiteral("Aviso de cobrança – 2ª via"));
    EXPECT_EQ(m.texto(), QStringLiteral("Prezado cliente,\r\nconsta em aberto o título abaixo.\r\n.\r\nAtenciosamente"))
        << "the first step of the company, a lone dot kept";
    EXPECT_EQ(m.cabecalho("From"), QByteArray("<financeiro@empresa.com.br>"));
    EXPECT_EQ(m.cabecalho("To"), QByteArray("<cobranca@empresa.com.br>"));
    EXPECT_EQ(m.cabecalho("Disposition-Notification-To"), QByteArray("<financeiro@empresa.com.br>"));
    EXPECT_TRUE(m.cabecalho("Message-ID").endsWith("@empresa.com.br>"));
    EXPECT_FALSE(m.cabecalho("Date").isEmpty());
}

TEST_F(EmailTesteTest, ServidorForaDoArMostraMensagemClaraSemASenha)
{
    // A port on which nothing listens, so the connection fails at once and the message can be
    // matched with host and port.
    const quint16 porta = ServidorSMTPTeste::portaSemServidor();
    configurar(porta);
    const QString m = falha();
    EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível conectar ao servidor de e-mail 127.0.0.1:%1").arg(porta))) << m.toStdString();
    EXPECT_FALSE(m.contains(Senha));
}

TEST_F(EmailTesteTest, SenhaRecusadaNaoEntregaNemExibeASenha)
{
    // The stub expects a password other than the stored one, so the login itself is what fails.
    ServidorSMTPTeste servidor(QStringLiteral("cobranca@empresa.com.br"), QStringLiteral("outra"));
    configurar(servidor.porta());
    const QString m = falha();
    EXPECT_TRUE(m.startsWith(QStringLiteral("O servidor de e-mail 127.0.0.1:%1 recusou o usuário ou a senha").arg(servidor.porta())))
        << m.toStdString();
    EXPECT_FALSE(m.contains(Senha));
    EXPECT_TRUE(servidor.mensagens().isEmpty());
}

TEST_F(EmailTesteTest, ConexaoSeguraExigidaNuncaCaiParaTextoAberto)
{
    // Two ways to demand encryption from a stub that has none. With tls the session starts in
    // clear and stops when the server offers no upgrade; with ssl encryption is expected from the
    // first byte and the handshake fails.
    const struct {
        const char *ssl, *tls, *inicio;
    } casos[] = {{"N", "S", "O servidor de e-mail 127.0.0.1:%1 não oferece conexão segura (TLS)."},
                 {"S", "N", "Falha na conexão segura com o servidor de e-mail 127.0.0.1:%1"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("ssl ") + c.ssl + " tls " + c.tls);
        ServidorSMTPTeste servidor(QStringLiteral("cobranca@empresa.com.br"), Senha);
        configurar(servidor.porta(), QString::fromLatin1(c.ssl), QString::fromLatin1(c.tls));
        const QString m = falha();
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.inicio).arg(servidor.porta()))) << m.toStdString();
        EXPECT_FALSE(m.contains(Senha));
        EXPECT_TRUE(servidor.mensagens().isEmpty());
        // An empty message list does not show whether a login was attempted before the failure, so
        // the received commands are searched for AUTH as well.
        for (const QString &c : servidor.comandos()) EXPECT_FALSE(c.startsWith(QStringLiteral("AUTH"), Qt::CaseInsensitive)) << "password sent in clear";
    }
}

TEST_F(EmailTesteTest, ContaOuEnderecosInvalidosSaoRecusadosAntesDeConectar)
{
    ServidorSMTPTeste servidor;
    const TContaSMTP conta = contaLocal(servidor.porta());
    const TMensagemEmail base = mensagemSimples();

    // A porta of -1 keeps the stub's port, because 0 is itself a case to be refused. A null
    // esperado means that just the beginning of the message is compared, which is used for
    // addresses carrying line breaks and extra SMTP commands.
    const struct {
        const char *servidor;
        int porta;
        const char *remetente, *destinatario, *esperado;
    } casos[] = {
        {"", 25, "a@b.com", "c@d.com", "Servidor de e-mail não informado."},
        {"smtp.b.com/x?", 25, "a@b.com", "c@d.com", "Servidor de e-mail inválido: \"smtp.b.com/x?\"."},
        {"user@smtp.b.com", 25, "a@b.com", "c@d.com", "Servidor de e-mail inválido: \"user@smtp.b.com\"."},
        {"127.0.0.1", 0, "a@b.com", "c@d.com", "Porta do servidor de e-mail inválida: 0."},
        {"127.0.0.1", 70000, "a@b.com", "c@d.com", "Porta do servidor de e-mail inválida: 70000."},
        {"127.0.0.1", -1, "a@b.com>\r\nRCPT TO:<x@y.com", "c@d.com", nullptr},
        {"127.0.0.1", -1, "a@b.com", "c@d.com>\r\nDATA", nullptr},
        {"127.0.0.1", -1, "", "c@d.com", "Endereço de e-mail inválido: \"\"."},
        {"127.0.0.1", -1, "a@b.com", "sem-arroba", "Endereço de e-mail inválido: \"sem-arroba\"."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.servidor);
        TContaSMTP k = conta;
        k.servidor = QString::fromUtf8(c.servidor);
        if (c.porta >= 0) k.porta = c.porta;
        TMensagemEmail m = base;
        m.remetente = QString::fromUtf8(c.remetente);
        m.destinatarios = QStringList{QString::fromUtf8(c.destinatario)};
        try {
            EnviarEmail(k, m);
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            if (c.esperado) EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.esperado));
            else EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Endereço de e-mail inválido"))) << e.what();
        }
    }
    // Several cases point at the running stub, so an empty command list proves that the checks
    // came before the conversation and not that the server was unreachable.
    EXPECT_TRUE(servidor.comandos().isEmpty()) << "nothing reached the server";
}

TEST_F(EmailTesteTest, CabecalhosNaoAceitamQuebraDeLinhaELongosSaoDobrados)
{
    ServidorSMTPTeste servidor;
    TMensagemEmail m = mensagemSimples();
    // CR and LF are each replaced by a blank, hence the two blanks expected before "Bcc:". The
    // text stays visible within the name or subject and does not become a header of its own.
    m.nomeRemetente = QStringLiteral("Financeiro\r\nBcc: espiao@x.com");
    m.destinatarios << QStringLiteral("e@f.com");
    // Sixty "ç" take 120 bytes in UTF-8 before any header encoding, so the subject cannot fit on
    // one line of 78 and has to be folded.
    m.assunto = QStringLiteral("Cobrança\r\nBcc: espiao@x.com ") + QString(60, u'ç');
    m.texto = QStringLiteral("linha única");
    EnviarEmail(contaLocal(servidor.porta()), m);
    ASSERT_EQ(servidor.mensagens().size(), 1);
    const auto r = servidor.mensagens().at(0);
    EXPECT_EQ(r.destinatarios, (QStringList{QStringLiteral("c@d.com"), QStringLiteral("e@f.com")}));
    EXPECT_TRUE(r.cabecalho("Bcc").isEmpty());
    EXPECT_EQ(r.assunto(), QStringLiteral("Cobrança  Bcc: espiao@x.com ") + QString(60, u'ç'));
    EXPECT_EQ(r.cabecalho("From"), QByteArray("\"Financeiro  Bcc: espiao@x.com\" <a@b.com>"));
    // The headers end at the first empty line. Splitting at the line feed leaves the CR on the
    // lines before the last, so it counts towards the 78.
    for (const QByteArray &linha : r.dados.left(r.dados.indexOf("\r\n\r\n")).split('\n'))
        EXPECT_LE(linha.size(), 78) << linha.constData();
    EXPECT_EQ(r.texto(), QStringLiteral("linha única"));
}

TEST_F(EmailTesteTest, SemConfiguracaoCarregadaAvisa)
{
    // Makes sure that no settings are loaded, whatever the set-up did; the sender must then report
    // this rather than use an empty account.
    LiberarDMConf();
    EXPECT_EQ(falha(), QStringLiteral("As configurações da empresa não foram carregadas."));
}

} // namespace
