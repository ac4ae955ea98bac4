#pragma once
// The authority's NF-e services on 127.0.0.1, answering by script: every request is read
// whole (SOAP body), its notes' signatures and the batch's schema checked, and the test's
// script for that service answers it. Keys sent to authorisation are remembered.
#include "support/ServidorHttpStub.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QSslCertificate>
#include <QSslKey>
#include <functional>
#include <memory>

class ServidorSefazStub : public QObject {
public:
    // An answer: the message inside the SOAP body, or a way of failing.
    using Roteiro = std::function<RespostaStub(const QByteArray &pedido)>;

    explicit ServidorSefazStub(QString pastaSchemas);
    // Over TLS with this server certificate and key; the client must present a certificate
    // that one of `confiaveis` verifies (the company's A1).
    ServidorSefazStub(QString pastaSchemas, const QSslCertificate &certificado, const QSslKey &chave,
                      const QList<QSslCertificate> &confiaveis);
    QString base() const;
    // servico: "NFeStatusServico4", "NFeAutorizacao4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4",
    // "NFeRecepcaoEvento4"; the CT-e's "CTeRecepcaoSincV4", "CTeConsultaV4", "CTeInutilizacaoV4",
    // "CTeRecepcaoEventoV4".
    void definir(const QString &servico, Roteiro roteiro) { m_roteiros.insert(servico, std::move(roteiro)); }

    QStringList servicosPedidos;   // in order
    QStringList chavesRecebidas;   // keys of the notes sent to authorisation
    QStringList errosPedido;       // schema or signature errors found in what was sent
    QStringList chavesEPEC;        // keys of the EPEC events received
    QStringList seriesClientes;    // TLS: serial numbers of the client certificates presented
    QStringList errosTls;          // TLS: handshakes refused
    QByteArray ultimoCTe;          // the last CT-e received (uncompressed)
    QByteArray ultimoPedidoCTe;    // the last voiding or event request

    // The keys ("NFe" prefix off) of the notes inside a request.
    static QStringList ChavesDoPedido(const QByteArray &pedido);
    // Answers of the layout (a SOAP envelope around the message).
    static QByteArray Soap(const QByteArray &mensagem);
    static QByteArray Status(int cStat, int tpAmb = 2);
    static QByteArray Recibo(const QString &nRec, int tpAmb = 2);
    static QByteArray Protocolo(const QString &chave, int cStat, const QString &nProt, int tpAmb = 2);
    static QByteArray Lote(const QString &raiz, int cStat, const QList<QByteArray> &protocolos, int tpAmb = 2);
    static QByteArray Consulta(const QString &chave, int cStat, const QByteArray &protocolo, const QByteArray &cancelamento = {}, int tpAmb = 2);
    static QByteArray Cancelamento(const QString &chave, const QString &nProt, int tpAmb = 2);
    // The answer to an EPEC batch (cStat 128 when processed) with each event's answer.
    static QByteArray LoteEventos(int cStat, const QList<QByteArray> &retEventos, int tpAmb = 2);
    static QByteArray RetornoEPEC(const QString &chave, int cStat, const QString &nProt, int tpAmb = 2);
    // A hostile answer: the message `raiz` with `niveis` elements nested one inside the other
    // before its status (a few bytes a level: 1 000 000 levels stay far below the size cap).
    static QByteArray Aninhada(const QString &raiz, int niveis);
    // CT-e answers: reception (with its protocol when nProt is given), query (100 authorised,
    // 101 cancelled, 110 denied ...), number voiding (102 accepted) and event (135 registered).
    static QByteArray ProtocoloCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb = 2);
    static QByteArray RetornoCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb = 2);
    static QByteArray ConsultaCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb = 2);
    static QByteArray InutilizacaoCTe(int cStat, const QString &nProt, int tpAmb = 2);
    static QByteArray EventoCTe(const QString &chave, int cStat, const QString &nProt, int tpAmb = 2);

private:
    void escutar();
    void atender(QTcpSocket *s);
    QString m_schemas;
    std::unique_ptr<QTcpServer> m_servidor;
    bool m_tls = false;
    QHash<QString, Roteiro> m_roteiros;
};
