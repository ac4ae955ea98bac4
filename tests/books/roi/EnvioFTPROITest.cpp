// The ROI files sent by FTP against a stub server on 127.0.0.1: one connection and one STOR per
// file, byte for byte; a wrong password, a silent server, a file over 2 MB and a cancel.
#include "books/roi/EnvioFTPROI.h"
#include "framework/core/Excecao.h"
#include "support/ServidorFTPTeste.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class EnvioFTPROITest : public ::testing::Test {
protected:
    QString arquivo(const QString &nome, const QByteArray &dados)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return caminho;
    }
    TConexaoFTPROI conexao(quint16 porta, const QString &senha = QStringLiteral("segredo-roi")) const
    {
        TConexaoFTPROI c;
        c.host = QStringLiteral("127.0.0.1");
        c.porta = porta;
        c.usuario = QStringLiteral("fiscal");
        c.senha = senha;
        c.segundosConexao = 5;
        c.segundosSilencio = 2;
        c.exigirTLS = false;   // the stub speaks no TLS: clear text allowed, as the setting allows it
        return c;
    }
    QTemporaryDir m_pasta;
};

TEST_F(EnvioFTPROITest, DoisArquivosDuasConexoes)
{
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    QByteArray a(5000, 'a'), b;
    for (int i = 0; i < 256; ++i) b += char(i);
    b += "10ROI\r\n";
    EnviarArquivoFTPROI(conexao(servidor.porta()), arquivo(QStringLiteral("ROI1.txt"), a));
    EnviarArquivoFTPROI(conexao(servidor.porta()), arquivo(QStringLiteral("ROI2.txt"), b));
    EXPECT_EQ(servidor.conexoes(), 2);
    const auto arquivos = servidor.arquivos();
    EXPECT_EQ(arquivos.value(QStringLiteral("ROI1.txt")), a);
    EXPECT_EQ(arquivos.value(QStringLiteral("ROI2.txt")), b);
    const QStringList comandos = servidor.comandos();
    EXPECT_EQ(comandos.filter(QStringLiteral("STOR ")).size(), 2);
    EXPECT_EQ(comandos.filter(QStringLiteral("MODE S")).size(), 2);
    // the password never in what the server logged of the session (it masks PASS) nor elsewhere
    for (const QString &c : comandos) EXPECT_FALSE(c.contains(QStringLiteral("segredo-roi")));
}

TEST_F(EnvioFTPROITest, FalhasComMensagemLegivel)
{
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    ServidorFTPTeste mudo(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"), true);
    const QString pequeno = arquivo(QStringLiteral("ROI3.txt"), "10\r\n");
    const QString grande = arquivo(QStringLiteral("ROI4.txt"), QByteArray(3 * 1024 * 1024, 'x'));
    struct Caso {
        const char *oque;
        TConexaoFTPROI c;
        QString arquivo;
        const char *trecho;
    };
    const Caso casos[] = {
        {"senha errada", conexao(servidor.porta(), QStringLiteral("errada")), pequeno, "530"},
        {"arquivo de 3 MB", conexao(servidor.porta()), grande, "até 2 Mb"},
        {"servidor mudo", conexao(mudo.porta()), pequeno, "Erro ao enviar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        QElapsedTimer t;
        t.start();
        try {
            EnviarArquivoFTPROI(c.c, c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.trecho))) << e.mensagem().toStdString();
            EXPECT_FALSE(e.mensagem().contains(QStringLiteral("segredo-roi")));
        }
        EXPECT_LT(t.elapsed(), 15000);   // the time limits end it, never a hang
    }
    // the big file never reached a connection; nothing was stored
    EXPECT_EQ(servidor.conexoes(), 1);
    EXPECT_TRUE(servidor.arquivos().isEmpty());
    // a cancel asked during the transfer
    try {
        EnviarArquivoFTPROI(conexao(servidor.porta()), pequeno, [] { return true; });
        ADD_FAILURE() << "sem erro";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Envio cancelado"))) << e.mensagem().toStdString();
    }
}

// TLS required (the default): a server without TLS is refused before the login, so neither
// the user nor the password leaves in clear; nothing stored.
TEST_F(EnvioFTPROITest, SemTLSRecusadoQuandoExigido)
{
    EXPECT_TRUE(TConexaoFTPROI{}.exigirTLS);
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    TConexaoFTPROI c = conexao(servidor.porta());
    c.exigirTLS = true;
    try {
        EnviarArquivoFTPROI(c, arquivo(QStringLiteral("ROI5.txt"), "10\r\n"));
        ADD_FAILURE() << "sem erro";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não aceita conexão segura (TLS)"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("ROI/ExigirTLS")));
    }
    EXPECT_TRUE(servidor.arquivos().isEmpty());
    const QStringList comandos = servidor.comandos();
    EXPECT_TRUE(comandos.filter(QStringLiteral("AUTH")).size() > 0) << comandos.join(u'|').toStdString();
    EXPECT_TRUE(comandos.filter(QStringLiteral("USER")).isEmpty()) << comandos.join(u'|').toStdString();
    EXPECT_TRUE(comandos.filter(QStringLiteral("PASS")).isEmpty()) << comandos.join(u'|').toStdString();
}

} // namespace
