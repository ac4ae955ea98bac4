#pragma once
// The tax authority's NF-e web services as this system uses them (layout 4.00): service
// status, batch authorisation (a batch of one note asks the synchronous answer, which the
// layout allows for one note only; a larger batch gets a receipt, followed by the batch
// return), query by access key, and the EPEC event of the contingency. The answers are read into plain structures and
// checked before anyone uses them: an answer that is not the expected message, names
// another environment or has no status gives ok = false and a message in the system's words.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

// One protocol of the authority (authorisation, denial or rejection of a note; or the
// cancellation event found by a query).
struct TProtocoloNFe {
    QString Id, chNFe, verAplic, nProt, digVal, xMotivo;
    int tpAmb = 0;
    int cStat = 0;
    QDateTime dhRecbto;
    QByteArray xml;   // the <protNFe> (or <retEvento>) as written back from the answer

    bool autorizado() const { return (cStat == 100 || cStat == 150) && !nProt.isEmpty(); }
    bool denegado() const { return (cStat == 110 || cStat == 301 || cStat == 302) && !nProt.isEmpty(); }
};

struct TRetornoSefazNFe {
    bool ok = false;
    QString erro;   // why not ok, in the system's words
    int cStat = 0;
    QString xMotivo, verAplic, nRec;
    int tpAmb = 0;
    QList<TProtocoloNFe> protocolos;   // batch: one per note answered; query: the note's own
    bool cancelada = false;            // query: a cancellation event of the answer's own key (chNFe) is registered
    TProtocoloNFe cancelamento;
    QStringList cancelamentosOutraChave;   // query: keys of cancellation events that name another key (never recorded)
    QString chNFe;                     // query: the key the answer is about (chCTe for a CT-e)
    QString nProt;                     // event and number voiding: the protocol registered
    QDateTime dhRecbto;                // and when
    QList<TProtocoloNFe> eventos;      // event batch: the answer of each event (cStat 135/136 registered)

    // "cStat - xMotivo", or the failure.
    QString mensagem() const { return ok ? QStringLiteral("%1 - %2").arg(cStat).arg(xMotivo) : erro; }
};

class IServicoSefazNFe {
public:
    virtual ~IServicoSefazNFe() = default;
    virtual TRetornoSefazNFe StatusServico() = 0;
    // The signed <NFe> documents of one batch.
    virtual TRetornoSefazNFe Autorizar(const QString &idLote, const QList<QByteArray> &notas) = 0;
    virtual TRetornoSefazNFe RetornoAutorizacao(const QString &recibo) = 0;
    virtual TRetornoSefazNFe Consultar(const QString &chave) = 0;
    // The signed EPEC <evento> documents of one batch, to the national environment.
    virtual TRetornoSefazNFe RegistrarEPEC(const QString &idLote, const QList<QByteArray> &eventos);
};

// Where each service of the authority is: one address per service name
// ("NFeStatusServico4", "NFeAutorizacao4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4",
// and "EPEC" for the national environment's event reception).
struct TEnderecosSefazNFe {
    QHash<QString, QString> servicos;
    // Every service under one base: "<base>/NFeStatusServico4" and so on (EPEC under
    // "<base>/NFeRecepcaoEvento4").
    static TEnderecosSefazNFe DeBase(QString base);
    // The shipped list of addresses (an INI file beside the program): the state's
    // authoriser (section [autorizadores], key = state) and that authoriser's addresses in
    // the environment (section "<authoriser>-producao" or "-homologacao"); EPEC from
    // "AN-…". erro gets why nothing was found.
    static TEnderecosSefazNFe DoArquivo(const QString &arquivo, const QString &uf, int tpAmb, QString *erro);
    bool vazio() const { return servicos.isEmpty(); }
    bool usaHttps() const;
};

// The shipped list of addresses beside the program.
QString ArquivoEnderecosSefazNFe();

// The messages sent (the content of the SOAP body).
QByteArray MensagemStatusServicoNFe(int tpAmb, int cUF);
QByteArray MensagemLoteNFe(const QString &idLote, const QList<QByteArray> &notas);
QByteArray MensagemRetornoAutorizacaoNFe(int tpAmb, const QString &recibo);
QByteArray MensagemConsultaNFe(int tpAmb, const QString &chave);
QByteArray EnvelopeSoapNFe(const QString &servico, const QByteArray &mensagem);

// Reads an answer (SOAP envelope or bare message) whose message is `raiz` (retConsStatServ,
// retEnviNFe, retConsReciNFe, retConsSitNFe); tpAmb is the environment asked (0: any).
TRetornoSefazNFe LerRetornoSefazNFe(const QByteArray &resposta, const QString &raiz, int tpAmb);

// The log line of a cancellation event of another key found in a query answer (never recorded).
QString MensagemCancelamentoOutraChaveNFe(const QString &chaveEvento, const QString &chaveConsultada);

// One SOAP call of the authority, for any of its documents (NF-e, CT-e): the message goes
// inside <elementoDados xmlns="wsdl/servico"> and is posted to the service's address
// (endereco, the whole URL); the answer's message `raiz` is read by LerRetornoSefazNFe.
struct TPedidoSefaz {
    QString wsdl;            // "http://www.portalfiscal.inf.br/nfe/wsdl", ".../cte/wsdl"
    QString servico;         // "NFeAutorizacao4", "CTeRecepcaoSincV4" ...
    QString elementoDados;   // "nfeDadosMsg", "cteDadosMsg"
    QByteArray mensagem;
    QString raiz;
};
TRetornoSefazNFe ChamarServicoSefaz(const QString &endereco, const TPedidoSefaz &pedido, int tpAmb, int tempoLimiteMs,
                                    const QSslConfiguration &ssl = QSslConfiguration());

// The note with its authorisation protocol (<nfeProc>), as archived.
QByteArray MontarNFeProc(const QByteArray &nfeAssinada, const QByteArray &protNFe);

// The services over SOAP/HTTP(S) at their addresses. Over HTTPS the company's client
// certificate goes with every request and the peer is verified.
class TClienteSefazNFe : public IServicoSefazNFe {
public:
    TClienteSefazNFe(QString enderecoBase, int tpAmb, int cUF, int tempoLimiteMs = 30000,
                     QSslConfiguration ssl = QSslConfiguration());
    TClienteSefazNFe(TEnderecosSefazNFe enderecos, int tpAmb, int cUF, int tempoLimiteMs = 30000,
                     QSslConfiguration ssl = QSslConfiguration());

    TRetornoSefazNFe StatusServico() override;
    TRetornoSefazNFe Autorizar(const QString &idLote, const QList<QByteArray> &notas) override;
    TRetornoSefazNFe RetornoAutorizacao(const QString &recibo) override;
    TRetornoSefazNFe Consultar(const QString &chave) override;
    TRetornoSefazNFe RegistrarEPEC(const QString &idLote, const QList<QByteArray> &eventos) override;

private:
    TRetornoSefazNFe chamar(const QString &servico, const QByteArray &mensagem, const QString &raiz,
                            const QString &endereco = QString());

    TEnderecosSefazNFe m_enderecos;
    int m_tpAmb, m_cUF, m_tempo;
    QSslConfiguration m_ssl;
};
