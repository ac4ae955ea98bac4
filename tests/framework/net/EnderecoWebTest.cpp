/*
 * Checks how a typed address is handed to the desktop and how a file is downloaded over HTTP.
 * DesktopTeste collects the URLs opened for one scheme, so nothing real is launched, while
 * RespondedorDialogos answers the message shown for an invalid address. The downloads run against
 * a small local server, and one target file is carried through every case to show that a failed
 * download does not disturb it.
 */
#include "framework/net/EnderecoWeb.h"
#include "support/RespondedorDialogos.h"
#include "support/DesktopTeste.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(EnderecoWebTest, AbrirSiteOuEmail)
{
    // The responder is one shared instance, so it is cleared first to keep answers and counts of
    // other tests out.
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    DesktopTeste http(QStringLiteral("http")), mail(QStringLiteral("mailto"));
    EXPECT_TRUE(AbrirEnderecoWeb(QStringLiteral("www.zorvane.com.br/suporte"), QStringLiteral("H")));
    EXPECT_TRUE(AbrirEnderecoWeb(QStringLiteral("vendas@zorvane.com.br"), QStringLiteral("E")));
    EXPECT_TRUE(AbrirEnderecoWeb(QStringLiteral("a@b.com.br?cc=c@d.com&bcc=e@f.com"), QString()));
    ASSERT_EQ(http.abertas.size(), 1);
    EXPECT_EQ(http.abertas[0].toString(), QStringLiteral("http://www.zorvane.com.br/suporte"));
    ASSERT_EQ(mail.abertas.size(), 2);
    EXPECT_EQ(mail.abertas[0].toString(), QStringLiteral("mailto:vendas@zorvane.com.br?subject=&body="));
    // what follows "?" in the address is part of the address: it adds no copy recipients
    EXPECT_EQ(mail.abertas[1].path(), QStringLiteral("a@b.com.br?cc=c@d.com&bcc=e@f.com"));
    // QUrl starts the query at the first unencoded "?", so the typed one must have been
    // percent-encoded to end up in the path; the query holds the two empty fields and no cc or
    // bcc.
    EXPECT_EQ(mail.abertas[1].query(), QStringLiteral("subject=&body="));

    // Queued before the call, because the message about the blank address has to be answered while
    // the call is still running.
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(AbrirEnderecoWeb(QStringLiteral("   "), QStringLiteral("H")));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Endereço inválido")));
    EXPECT_EQ(http.abertas.size(), 1);
    EXPECT_EQ(r.naoEsperados(), 0);
}

// A one-answer HTTP server on 127.0.0.1.
class ServidorHttp : public QTcpServer {
public:
    explicit ServidorHttp(QByteArray resposta) : m_resposta(std::move(resposta))
    {
        // No port is given, so the system picks a free one; url reads it back through serverPort.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                if (!s->readAll().contains("\r\n\r\n")) return;
                s->write(m_resposta);
                // Closes after the pending bytes are written, so the answer is not cut short.
                s->disconnectFromHost();
            });
        });
    }
    QString url(const char *caminho) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(caminho)); }

private:
    QByteArray m_resposta;
};

TEST(EnderecoWebTest, BaixarArquivo)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tabela.txt"));
    // The body is 8 + 2 + 1 = 11 bytes, matching Content-Length, and has no final line break, so
    // an added or lost byte would show.
    ServidorHttp ok("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nNCM;ALIQ\r\n1");
    EXPECT_TRUE(BaixarArquivoURL(ok.url("/tabela.txt"), arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("NCM;ALIQ\r\n1"));
    f.close();

    // failures leave the former file as it was
    ServidorHttp ausente("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nnao");
    EXPECT_FALSE(BaixarArquivoURL(ausente.url("/x"), arquivo));
    quint16 porta;
    {
        // Listens just long enough to learn a free port; once the server is destroyed, a
        // connection to that port is refused.
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost);
        porta = livre.serverPort();
    }
    EXPECT_FALSE(BaixarArquivoURL(QStringLiteral("http://127.0.0.1:%1/x").arg(porta), arquivo));
    EXPECT_FALSE(BaixarArquivoURL(QStringLiteral("não é endereço"), arquivo));
    // Read after three failures (a 404, a refused connection, an invalid address): the content is
    // still that of the first download, not the "nao" of the 404 body.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("NCM;ALIQ\r\n1"));
}

} // namespace
