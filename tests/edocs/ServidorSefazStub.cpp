/*
 * Runs a loopback HTTP or HTTPS server that answers NF-e and CT-e web service requests for tests.
 * Bytes from a socket gather in its dynamic properties until one whole request is there. The
 * request is then filed by service name, and for the services it knows its XML is checked, with
 * keys and errors going into lists a test can read. The reply comes from the script registered in
 * m_roteiros under that name; the checks only record and do not change it. The static builders
 * further down produce the bodies such scripts can return, either complete SOAP envelopes or
 * fragments to place inside one.
 */
#include "ServidorSefazStub.h"

#include "edocs/cte/EscritorCTe.h"
#include "edocs/cte/ServicoSefazCTe.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"

#include <QDir>
#include <QRegularExpression>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// Gives the xMotivo text for the NF-e builders; the CT-e builders carry their own texts. A code
// outside the table still yields a non-empty text, e.g. 999 becomes "Situacao 999".
QString motivoStub(int cStat)
{
    switch (cStat) {
    case 100: return QStringLiteral("Autorizado o uso da NF-e");
    case 103: return QStringLiteral("Lote recebido com sucesso");
    case 104: return QStringLiteral("Lote processado");
    case 107: return QStringLiteral("Servico em Operacao");
    case 108: return QStringLiteral("Servico Paralisado Momentaneamente");
    case 101: return QStringLiteral("Cancelamento de NF-e homologado");
    case 225: return QStringLiteral("Rejeicao: Falha no Schema XML da NFe");
    case 302: return QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatario");
    default: return QStringLiteral("Situacao %1").arg(cStat);
    }
}

} // namespace

// Plain HTTP variant. The server object must exist before escutar(), which listens and connects on
// it.
ServidorSefazStub::ServidorSefazStub(QString pastaSchemas) : m_schemas(std::move(pastaSchemas)), m_servidor(std::make_unique<QTcpServer>())
{
    escutar();
}

// HTTPS variant with mutual authentication: the stub presents certificado and checks the client's
// certificate against confiaveis.
ServidorSefazStub::ServidorSefazStub(QString pastaSchemas, const QSslCertificate &certificado, const QSslKey &chave,
                                     const QList<QSslCertificate> &confiaveis)
    : m_schemas(std::move(pastaSchemas)), m_tls(true)
{
    auto servidor = std::make_unique<QSslServer>();
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    cfg.setLocalCertificate(certificado);
    cfg.setPrivateKey(chave);
    // Replaces the default CA list, so a client certificate is accepted only if it chains to one
    // of these.
    cfg.setCaCertificates(confiaveis);
    cfg.setPeerVerifyMode(QSslSocket::VerifyPeer);   // no client certificate, no service
    servidor->setSslConfiguration(cfg);
    // Handshake failures happen before a request exists, so they go to errosTls rather than
    // errosPedido. One failed handshake may raise more than one of these signals, so a test should
    // look for an entry and not count them.
    connect(servidor.get(), &QSslServer::peerVerifyError, this, [this](QSslSocket *, const QSslError &e) { errosTls << e.errorString(); });
    connect(servidor.get(), &QSslServer::errorOccurred, this, [this](QSslSocket *, QAbstractSocket::SocketError) { errosTls << QStringLiteral("erro"); });
    connect(servidor.get(), &QSslServer::handshakeInterruptedOnError, this, [this](QSslSocket *, const QSslError &e) { errosTls << e.errorString(); });
    // Moving the pointer does not move the server, so the connections made above stay valid. It
    // has to come before escutar(), which uses m_servidor.
    m_servidor = std::move(servidor);
    escutar();
}

QString ServidorSefazStub::base() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_servidor->serverPort());
}

void ServidorSefazStub::escutar()
{
    // Port 0 lets the system pick a free port, so several stubs can run side by side; base()
    // reports the one chosen.
    m_servidor->listen(QHostAddress::LocalHost, 0);
    // With QSslServer a socket enters the pending queue after its handshake, so the peer
    // certificate can be read here. The loop drains the queue because more than one connection may
    // be waiting.
    connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *s = m_servidor->nextPendingConnection()) {
            if (auto *tls = qobject_cast<QSslSocket *>(s)) seriesClientes << QString::fromLatin1(tls->peerCertificate().serialNumber());
            // The socket belongs to the stub from here on, and is deleted earlier if it
            // disconnects first.
            s->setParent(this);
            // readyRead fires per chunk received and not per request, so atender() has to cope
            // with partial data.
            connect(s, &QTcpSocket::readyRead, this, [this, s] { atender(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

// Takes the 44 digits after "NFe" in the Id of infNFe, in document order and with repeats kept.
// The list is empty if nothing matches, for instance when the key has 43 digits.
QStringList ServidorSefazStub::ChavesDoPedido(const QByteArray &pedido)
{
    QStringList r;
    static const QRegularExpression re(QStringLiteral("<infNFe[^>]*Id=\"NFe(\\d{44})\""));
    for (auto it = re.globalMatch(QString::fromUtf8(pedido)); it.hasNext();) r << it.next().captured(1);
    return r;
}

// Called again for each chunk; it returns early until headers and body are complete, then checks,
// records and answers exactly once per connection.
void ServidorSefazStub::atender(QTcpSocket *s)
{
    // readAll() empties the socket buffer, so earlier chunks must be kept on the socket itself.
    QByteArray acumulado = s->property("pedido").toByteArray() + s->readAll();
    s->setProperty("pedido", acumulado);
    const qsizetype fim = acumulado.indexOf("\r\n\r\n");
    // Without the blank line the headers are still incomplete. The atendido flag stops late bytes
    // from triggering a second reply.
    if (fim < 0 || s->property("atendido").toBool()) return;
    static const QRegularExpression tamanho(QStringLiteral("(?i)content-length:\\s*(\\d+)"));
    const auto m = tamanho.match(QString::fromLatin1(acumulado.left(fim)));
    // The 4 is the length of the blank-line separator. With fim = 200 and Content-Length 500,
    // processing waits for 704 bytes. Without the header the body counts as empty and processing
    // goes on at once.
    if (acumulado.size() - fim - 4 < (m.hasMatch() ? m.captured(1).toLongLong() : 0)) return;
    s->setProperty("atendido", true);

    const QByteArray inicio = acumulado.left(acumulado.indexOf("\r\n"));
    // The last path segment names the service: "POST /ws/NFeAutorizacao4 HTTP/1.1" gives
    // "NFeAutorizacao4". A malformed request line gives an empty name, which value(1) tolerates.
    const QString servico = QString::fromUtf8(inicio.split(' ').value(1)).section(QLatin1Char('/'), -1);
    const QByteArray corpo = acumulado.mid(fim + 4);
    // Recorded before the script lookup, so services without a script show up here too.
    servicosPedidos << servico;
    if (servico == QLatin1String("NFeRecepcaoEvento4")) {
        // an EPEC batch: its schema and each event's signature
        const qsizetype a = corpo.indexOf("<envEvento"), b = corpo.indexOf("</envEvento>");
        // 12 is the length of "</envEvento>", so the slice includes the closing tag. The SOAP
        // wrapper is cut off because the schema describes the batch alone.
        const QByteArray lote = corpo.mid(a, b + 12 - a);
        errosPedido << TValidadorXML::Validar(lote, QDir(m_schemas).filePath(QStringLiteral("envEPEC_v1.00.xsd")));
        static const QRegularExpression chave(QStringLiteral("<chNFe>(\\d{44})</chNFe>"));
        for (auto it = chave.globalMatch(QString::fromUtf8(lote)); it.hasNext();) chavesEPEC << it.next().captured(1);
        // The trailing space keeps longer element names from matching. Searching on from i + 1
        // finds the next event, and 9 is the length of "</evento>".
        for (qsizetype i = lote.indexOf("<evento "); i >= 0; i = lote.indexOf("<evento ", i + 1)) {
            const QByteArray evento = lote.mid(i, lote.indexOf("</evento>", i) + 9 - i);
            QString erro;
            if (!TAssinadorXML::Verificar(evento, QStringLiteral("infEvento"), &erro)) errosPedido << erro;
        }
    }
    if (servico == QLatin1String("NFeAutorizacao4")) {
        chavesRecebidas << ChavesDoPedido(corpo);
        // the batch as the authority checks it: schema of enviNFe, each note's signature
        const qsizetype a = corpo.indexOf("<enviNFe"), b = corpo.indexOf("</enviNFe>");
        // 10 is the length of "</enviNFe>".
        const QByteArray lote = corpo.mid(a, b + 10 - a);
        errosPedido << TValidadorXML::Validar(lote, QDir(m_schemas).filePath(QStringLiteral("enviNFe_v4.00.xsd")));
        // Notes are cut from the received bytes, not rebuilt, so the signature is verified over
        // what the client sent. The space after NFe requires a start tag with attributes; 6 is the
        // length of "</NFe>".
        for (qsizetype i = lote.indexOf("<NFe "); i >= 0; i = lote.indexOf("<NFe ", i + 1)) {
            const QByteArray nfe = lote.mid(i, lote.indexOf("</NFe>", i) + 6 - i);
            QString erro;
            if (!TAssinadorXML::Verificar(nfe, QStringLiteral("infNFe"), &erro)) errosPedido << erro;
        }
    }
    if (servico == QLatin1String("CTeRecepcaoSincV4")) {
        // the CT-e as the authority reads it: Base64 of the gzip, the layout and the signature
        const qsizetype a = corpo.indexOf('>', corpo.indexOf("<cteDadosMsg")) + 1, b = corpo.indexOf("</cteDadosMsg>");
        const QByteArray cte = DescompactarMensagemCTe(corpo.mid(a, b - a));
        // Kept unpacked, so a test can inspect the XML directly.
        ultimoCTe = cte;
        static const QRegularExpression id(QStringLiteral("<infCte[^>]*Id=\"CTe(\\d{44})\""));
        const auto m = id.match(QString::fromUtf8(cte));
        // A missing key is recorded as an error and the remaining checks still run.
        if (m.hasMatch()) chavesRecebidas << m.captured(1);
        else errosPedido << QStringLiteral("CT-e sem chave");
        errosPedido << VerificarEstruturaCTe(cte, true);
        QString erro;
        if (!TAssinadorXML::Verificar(cte, QStringLiteral("infCte"), &erro)) errosPedido << erro;
    } else if (servico == QLatin1String("CTeInutilizacaoV4") || servico == QLatin1String("CTeRecepcaoEventoV4")) {
        QString erro;
        // The two requests share one path and differ in root element and in the element that
        // carries the signature's Id.
        const QString elemento = servico == QLatin1String("CTeInutilizacaoV4") ? QStringLiteral("infInut") : QStringLiteral("infEvento");
        const QByteArray raiz = servico == QLatin1String("CTeInutilizacaoV4") ? "inutCTe" : "eventoCTe";
        const qsizetype a = corpo.indexOf("<" + raiz), b = corpo.indexOf("</" + raiz + ">");
        // The 3 covers "</" and ">": for inutCTe the closing tag is 7 + 3 = 10 bytes.
        const QByteArray doc = corpo.mid(a, b + raiz.size() + 3 - a);
        ultimoPedidoCTe = doc;
        if (!TAssinadorXML::Verificar(doc, elemento, &erro)) errosPedido << erro;
    }
    const auto roteiro = m_roteiros.constFind(servico);
    // The script receives the body without the HTTP headers. A service with no script gets a 404,
    // so a wrong URL in the client fails visibly.
    const RespostaStub r = roteiro != m_roteiros.constEnd() ? (*roteiro)(corpo) : RespostaStub{404, "nao encontrado", "text/plain", RespostaStub::Responder};
    // The connection stays open with no answer, which lets a test drive the client into its
    // timeout.
    if (r.modo == RespostaStub::Silenciar) return;
    // Drops the connection without an HTTP response, a different failure for the client than
    // silence or an error status.
    if (r.modo == RespostaStub::Fechar) {
        s->abort();
        return;
    }
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 300 ? " OK" : " Erro") + "\r\n";
    // The length is counted in bytes of the encoded body, so accented UTF-8 text does not upset
    // it. "Connection: close" fits the one request handled per connection.
    saida += "Content-Type: " + r.tipo + "\r\nContent-Length: " + QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n";
    s->write(saida + r.corpo);
    // Closes after pending output has been written; the disconnected signal then schedules the
    // socket's deletion.
    s->disconnectFromHost();
}

// Inserts mensagem verbatim, with no escaping, so callers must pass well-formed XML without its
// own XML declaration.
QByteArray ServidorSefazStub::Soap(const QByteArray &mensagem)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
           "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/stub\">" +
           mensagem + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

// Service status reply; Status(107, 2) reports "Servico em Operacao" for tpAmb 2.
QByteArray ServidorSefazStub::Status(int cStat, int tpAmb)
{
    return Soap(QStringLiteral("<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>%1</tpAmb><verAplic>STUB-1</verAplic>"
                               "<cStat>%2</cStat><xMotivo>%3</xMotivo><cUF>35</cUF><dhRecbto>2026-12-10T10:00:00-03:00</dhRecbto></retConsStatServ>")
                    .arg(tpAmb).arg(cStat).arg(motivoStub(cStat)).toUtf8());
}

// Receipt for a batch taken in for later processing, hence the fixed 103; nRec is what the client
// would query next.
QByteArray ServidorSefazStub::Recibo(const QString &nRec, int tpAmb)
{
    return Soap(QStringLiteral("<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>%1</tpAmb><verAplic>STUB-1</verAplic>"
                               "<cStat>103</cStat><xMotivo>%2</xMotivo><cUF>35</cUF><dhRecbto>2026-12-10T10:00:00-03:00</dhRecbto>"
                               "<infRec><nRec>%3</nRec><tMed>1</tMed></infRec></retEnviNFe>")
                    .arg(tpAmb).arg(motivoStub(103), nRec).toUtf8());
}

// Returns a bare fragment without a namespace of its own; it takes the NF-e namespace from the
// root that Lote() or Consulta() puts around it. An empty nProt leaves the nProt element out and
// makes the Id "ID0".
QByteArray ServidorSefazStub::Protocolo(const QString &chave, int cStat, const QString &nProt, int tpAmb)
{
    const QString numero = nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt);
    // The last digit of cStat becomes the seconds, so 302 is stamped 10:05:02 and 100 is stamped
    // 10:05:00.
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID%1\"><tpAmb>%2</tpAmb><verAplic>STUB-1</verAplic><chNFe>%3</chNFe>"
                          "<dhRecbto>2026-12-10T10:05:0%4-03:00</dhRecbto>%5<digVal>ZGlnZXN0</digVal><cStat>%6</cStat><xMotivo>%7</xMotivo></infProt></protNFe>")
        .arg(nProt.isEmpty() ? QStringLiteral("0") : nProt)
        .arg(tpAmb)
        .arg(chave)
        .arg(cStat % 10)
        .arg(numero)
        .arg(cStat)
        .arg(motivoStub(cStat))
        .toUtf8();
}

// raiz names the root in both tags, so one builder serves differently named replies. cStat
// describes the batch while the protocols carry their own codes: 104 may wrap a note with 302.
QByteArray ServidorSefazStub::Lote(const QString &raiz, int cStat, const QList<QByteArray> &protocolos, int tpAmb)
{
    return Soap(QStringLiteral("<%1 xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>STUB-1</verAplic>"
                               "<nRec>351000000000001</nRec><cStat>%3</cStat><xMotivo>%4</xMotivo><cUF>35</cUF><dhRecbto>2026-12-10T10:05:00-03:00</dhRecbto>")
                    .arg(raiz).arg(tpAmb).arg(cStat).arg(motivoStub(cStat))
                    .toUtf8() +
                protocolos.join() + QStringLiteral("</%1>").arg(raiz).toUtf8());
}

// protocolo and cancelamento are appended as given, and an empty array leaves that part out. A
// cancelled note can be shown with cStat 101, a protocol of 100 and the result of Cancelamento().
QByteArray ServidorSefazStub::Consulta(const QString &chave, int cStat, const QByteArray &protocolo, const QByteArray &cancelamento, int tpAmb)
{
    return Soap(QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>%1</tpAmb><verAplic>STUB-1</verAplic>"
                               "<cStat>%2</cStat><xMotivo>%3</xMotivo><cUF>35</cUF><dhRecbto>2026-12-11T08:00:00-03:00</dhRecbto><chNFe>%4</chNFe>")
                    .arg(tpAmb).arg(cStat).arg(motivoStub(cStat), chave)
                    .toUtf8() +
                protocolo + cancelamento + "</retConsSitNFe>");
}

// Fragment for the cancelamento argument of Consulta(), with the outcome fixed as a registered
// cancellation (cStat 135); it has no SOAP envelope.
QByteArray ServidorSefazStub::Cancelamento(const QString &chave, const QString &nProt, int tpAmb)
{
    return QStringLiteral("<procEventoNFe versao=\"1.00\"><retEvento versao=\"1.00\"><infEvento><tpAmb>%1</tpAmb><verAplic>STUB-1</verAplic>"
                          "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>%2</chNFe>"
                          "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-11T07:00:00-03:00</dhRegEvento>"
                          "<nProt>%3</nProt></infEvento></retEvento></procEventoNFe>")
        .arg(tpAmb).arg(chave, nProt)
        .toUtf8();
}

// Builds a reply nested niveis deep to exercise a reader's depth handling; 3 gives three opening
// tags and then three closing ones. cStat comes after the nesting, so a sequential reader must get
// through it to reach the status.
QByteArray ServidorSefazStub::Aninhada(const QString &raiz, int niveis)
{
    return Soap("<" + raiz.toUtf8() + "><tpAmb>2</tpAmb>" + QByteArray("<a>").repeated(niveis) + QByteArray("</a>").repeated(niveis) +
                "<cStat>100</cStat></" + raiz.toUtf8() + ">");
}

QByteArray ServidorSefazStub::LoteEventos(int cStat, const QList<QByteArray> &retEventos, int tpAmb)
{
    // 128 is worded here because motivoStub() has no entry for it and would answer "Situacao 128".
    // The outer cStat is for the batch; the entries in retEventos hold their own.
    return Soap(QStringLiteral("<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote><tpAmb>%1</tpAmb>"
                               "<verAplic>AN-STUB</verAplic><cOrgao>91</cOrgao><cStat>%2</cStat><xMotivo>%3</xMotivo>")
                    .arg(tpAmb).arg(cStat).arg(cStat == 128 ? QStringLiteral("Lote de Evento Processado") : motivoStub(cStat))
                    .toUtf8() +
                retEventos.join() + "</retEnvEvento>");
}

// One event result for LoteEventos(). Codes other than 136 share a single rejection text, so tests
// should tell them apart by cStat and not by xMotivo. An empty nProt omits the element.
QByteArray ServidorSefazStub::RetornoEPEC(const QString &chave, int cStat, const QString &nProt, int tpAmb)
{
    const QString motivo = cStat == 136 ? QStringLiteral("Evento registrado, mas nao vinculado a NF-e")
                                        : QStringLiteral("Rejeicao: Data de emissao muito atrasada");
    return QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>%1</tpAmb><verAplic>AN-STUB</verAplic><cOrgao>91</cOrgao>"
                          "<cStat>%2</cStat><xMotivo>%3</xMotivo><chNFe>%4</chNFe><tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento>"
                          "<dhRegEvento>2026-12-11T09:00:00-03:00</dhRegEvento>%5</infEvento></retEvento>")
        .arg(tpAmb).arg(cStat).arg(motivo, chave, nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt))
        .toUtf8();
}
namespace {
// Shared by the CT-e envelopes below; the protCTe fragment declares no namespace and inherits this
// one from them.
const char *const kNsCTeStub = "http://www.portalfiscal.inf.br/cte";
}

// %1 appears twice, so one arg() fills both the Id and nProt. The nProt element is written even
// when empty, which is why the callers below skip this fragment if they have no number.
QByteArray ServidorSefazStub::ProtocoloCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb)
{
    return QStringLiteral("<protCTe versao=\"4.00\"><infProt Id=\"CTe%1\"><tpAmb>%2</tpAmb><verAplic>STUB-CTE</verAplic><chCTe>%3</chCTe>"
                          "<dhRecbto>2026-12-10T10:05:00-03:00</dhRecbto><nProt>%1</nProt><digVal>ZGlnZXN0</digVal><cStat>%4</cStat>"
                          "<xMotivo>%5</xMotivo></infProt></protCTe>")
        .arg(nProt).arg(tpAmb).arg(chave).arg(cStat).arg(cStat == 100 ? QStringLiteral("Autorizado o uso do CT-e") : QStringLiteral("Situacao %1").arg(cStat))
        .toUtf8();
}

// An empty nProt models a rejection: status and reason with no protCTe. Otherwise the protocol
// repeats the outer cStat.
QByteArray ServidorSefazStub::RetornoCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb)
{
    const QByteArray prot = nProt.isEmpty() ? QByteArray() : ProtocoloCTe(chave, cStat, nProt, tpAmb);
    return Soap(QStringLiteral("<retCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>35</cUF><verAplic>STUB-CTE</verAplic>"
                               "<cStat>%3</cStat><xMotivo>%4</xMotivo>")
                    .arg(QLatin1String(kNsCTeStub)).arg(tpAmb).arg(cStat).arg(cStat == 100 ? QStringLiteral("Autorizado o uso do CT-e") : QStringLiteral("Rejeicao %1").arg(cStat))
                    .toUtf8() +
                prot + "</retCTe>");
}

QByteArray ServidorSefazStub::ConsultaCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb)
{
    static const QHash<int, QString> motivos = {{100, QStringLiteral("Autorizado o uso do CT-e")},
                                                {101, QStringLiteral("Cancelamento de CT-e homologado")},
                                                {110, QStringLiteral("Uso Denegado")},
                                                {217, QStringLiteral("Rejeicao: CT-e nao consta na base de dados da SEFAZ")}};
    // A cancelled CT-e keeps its authorization protocol: 101 outside goes with 100 inside. Other
    // codes are the same in both places.
    const QByteArray prot = nProt.isEmpty() ? QByteArray() : ProtocoloCTe(chave, cStat == 101 ? 100 : cStat, nProt, tpAmb);
    return Soap(QStringLiteral("<retConsSitCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>STUB-CTE</verAplic><cStat>%3</cStat>"
                               "<xMotivo>%4</xMotivo><cUF>35</cUF>")
                    .arg(QLatin1String(kNsCTeStub)).arg(tpAmb).arg(cStat).arg(motivos.value(cStat, QStringLiteral("Situacao %1").arg(cStat)))
                    .toUtf8() +
                prot + "</retConsSitCTe>");
}

// Only 102 gets the success text. The code and the presence of nProt are independent, so a
// rejection should be built with an empty nProt.
QByteArray ServidorSefazStub::InutilizacaoCTe(int cStat, const QString &nProt, int tpAmb)
{
    return Soap(QStringLiteral("<retInutCTe xmlns=\"%1\" versao=\"4.00\"><infInut><tpAmb>%2</tpAmb><verAplic>STUB-CTE</verAplic>"
                               "<cStat>%3</cStat><xMotivo>%4</xMotivo><cUF>35</cUF><dhRecbto>2026-12-11T09:15:00-03:00</dhRecbto>%5</infInut></retInutCTe>")
                    .arg(QLatin1String(kNsCTeStub)).arg(tpAmb).arg(cStat)
                    .arg(cStat == 102 ? QStringLiteral("Inutilizacao de numero homologado") : QStringLiteral("Rejeicao %1").arg(cStat),
                         nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt))
                    .toUtf8());
}

// Reply to a cancellation event, with tpEvento fixed at 110111. Any code but 135 carries the
// late-cancellation text.
QByteArray ServidorSefazStub::EventoCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb)
{
    return Soap(QStringLiteral("<retEventoCTe xmlns=\"%1\" versao=\"4.00\"><infEvento><tpAmb>%2</tpAmb><verAplic>STUB-CTE</verAplic>"
                               "<cOrgao>35</cOrgao><cStat>%3</cStat><xMotivo>%4</xMotivo><chCTe>%5</chCTe><tpEvento>110111</tpEvento>"
                               "<nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-11T10:20:00-03:00</dhRegEvento>%6</infEvento></retEventoCTe>")
                    .arg(QLatin1String(kNsCTeStub)).arg(tpAmb).arg(cStat)
                    .arg(cStat == 135 ? QStringLiteral("Evento registrado e vinculado ao CT-e") : QStringLiteral("Rejeicao: prazo de cancelamento superior ao previsto"),
                         chave, nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt))
                    .toUtf8());
}
